# Sourced by the checks that run the Windows programs, from the repository's root:
# sets $wine to the 64-bit Wine loader and gives Wine a quiet prefix of the check's own.
wine="$(command -v wine64 || true)"
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
  echo "Wine not found (no wine64 on PATH, nor /usr/lib/wine/wine64): scripts/setup.sh installs it" >&2
  exit 1
fi
# Each check has a prefix of its own, so that checks running side by side share no Wine.
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wineprefix-$(basename "$0" .sh)}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
