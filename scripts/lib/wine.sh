# Sourced by the checks that run the Windows programs, from the repository's root:
# sets $wine to the 64-bit Wine loader and gives Wine a quiet prefix of its own.
wine="$(command -v wine64 || true)"
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
  echo "Wine not found (no wine64 on PATH, nor /usr/lib/wine/wine64): scripts/setup.sh installs it" >&2
  exit 1
fi
export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wineprefix}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
