#!/usr/bin/env bash
# The release archive: built from the Windows cross-build, unpacked, its layout checked,
# its files checked with qav-config, and its DLL loaded under Wine from a game folder
# made of the archive's files alone.
set -euo pipefail
trap 'echo "40-release: failed at line $LINENO"' ERR
cd "$(dirname "$0")/../.."
scripts/build.sh native >/dev/null
scripts/build.sh windows >/dev/null
(cd build-windows && cpack -G ZIP >/dev/null)

version="$(sed -n 's/^project(QAV VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
archive="build-windows/QAV-${version}-runtime-1.14.74.zip"
[ -f "$archive" ] || { echo "no archive $archive"; exit 1; }

# The archive's root stands for the game's Data folder.
files="$(unzip -Z1 "$archive" | grep -v '/$' | sort)"
expected="$(printf '%s\n' SFSE/Plugins/QAV.dll SFSE/Plugins/QAV/Config_QAV.txt SFSE/Plugins/QAV/language.txt \
  SFSE/Plugins/QAV/user-guide.md | sort)"
if [ "$files" != "$expected" ]; then
  echo "$archive holds:"; echo "$files"; echo "expected:"; echo "$expected"
  exit 1
fi
echo "$(basename "$archive"): $(echo $files)"

# A fresh game folder made from the archive alone.
game="build-windows/release-game"
rm -rf "$game"
mkdir -p "$game/Data"
unzip -q "$archive" -d "$game/Data"
plugin_folder="$game/Data/SFSE/Plugins/QAV"
cmp "$game/Data/SFSE/Plugins/QAV.dll" build-windows/QAV.dll

# The bundled files are clean, and so is a template.
qav_config=build/qav-config
expect_status() {  # $1 expected exit status, then the command
  local want="$1" status=0
  shift
  "$@" >/tmp/qav-config-check.$$ 2>&1 || status=$?
  if [ "$status" != "$want" ]; then
    cat /tmp/qav-config-check.$$; rm -f /tmp/qav-config-check.$$
    echo "'$*' exited with $status, expected $want"
    exit 1
  fi
  rm -f /tmp/qav-config-check.$$
}
expect_clean() {  # $1 configuration file: the report's first line says clean, without warnings
  local report
  report="$($qav_config check "$1")" || { echo "$report"; exit 1; }
  grep -q ': clean, 0 faults, 0 warnings$' <<<"${report%%$'\n'*}" || { echo "$report"; exit 1; }
}
expect_clean "$plugin_folder/Config_QAV.txt"
language_report="$($qav_config language --check "$plugin_folder/language.txt")"
grep -q '^0 of the first 113 lines differ' <<<"$language_report" || { echo "$language_report"; exit 1; }
template_game="build/template-game"
rm -rf "$template_game"
mkdir -p "$template_game/Data/SFSE/Plugins/QAV"
template="$template_game/Data/SFSE/Plugins/QAV/Config_QAV.txt"
$qav_config template --name "Release check" --buttons 2 --sliders 5 --colors 101010 -o "$template"
expect_clean "$template"
simulated="$(printf 'frame\nlog\n' | build/qav-sim --plugin "$PWD/build/QAV.so" --game "$template_game" -)"
grep -qF 'Config conversion successfully' <<<"$simulated" || { echo "$simulated"; exit 1; }
echo "qav-config: the bundled configuration and language file are clean; a template is clean and converts"

# Exit statuses a script can rely on.
sed '3s/.*/2/' "$template" > "$template_game/faulty.txt"
expect_status 1 $qav_config check "$template_game/faulty.txt"
expect_status 2 $qav_config check "$template_game/missing.txt"
expect_status 2 $qav_config template --buttons 6
head -100 "$plugin_folder/language.txt" > "$template_game/short-language.txt"
expect_status 1 $qav_config language --check "$template_game/short-language.txt"

# The archive's DLL, in the game folder built from the archive, loaded by the Windows host under Wine.
source scripts/lib/wine.sh
output="$(cd "$game" && printf 'frame\nlog\n' | $wine "$OLDPWD/build-windows/qav-sim.exe" --plugin Data/SFSE/Plugins/QAV.dll - | tr -d '\r')"
for expected_line in "Version: 1.14.74-${version}-c" "Config conversion successfully"; do
  if ! grep -qF "$expected_line" <<<"$output"; then
    echo "$output" | head -40
    echo "the archive's DLL under Wine did not log \"$expected_line\""
    exit 1
  fi
done
echo "Wine: the archive's QAV.dll, laid into a game folder from the archive alone, loads and converts its configuration"
