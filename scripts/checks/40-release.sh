#!/usr/bin/env bash
# The two archives of a release, built from the Windows cross-build and unpacked.
# The players' archive: its layout, its files checked with qav-config, and its DLL loaded
# under Wine from a game folder made of the archive's files alone.
# The authors' archive: its layout, then its qav-config.exe and qav-sim.exe run under Wine
# in the unpacked folder alone, a folder whose name has non-ASCII letters and blanks,
# writing, checking and previewing a configuration and a translation there.
set -euo pipefail
trap 'echo "40-release: failed at line $LINENO"' ERR
cd "$(dirname "$0")/../.."
scripts/build.sh native >/dev/null
scripts/build.sh windows >/dev/null
(cd build-windows && cpack -G ZIP >/dev/null)

. scripts/lib/version.sh
read_version build-windows
version="$plugin_version"
archive="build-windows/QAV-${version}.zip"
[ -f "$archive" ] || { echo "no archive $archive"; exit 1; }

expect_files() {  # $1 archive, then every file it must hold, and no other
  local archive="$1" files expected
  shift
  files="$(unzip -Z1 "$archive" | grep -v '/$' | sort)"
  expected="$(printf '%s\n' "$@" | sort)"
  if [ "$files" != "$expected" ]; then
    echo "$archive holds:"; echo "$files"; echo "expected:"; echo "$expected"
    exit 1
  fi
  echo "$(basename "$archive"): $(echo $files)"
}

# The archive's root stands for the game's Data folder.
. scripts/lib/languages.sh
codes=($(translations))
expect_files "$archive" SFSE/Plugins/QAV.dll SFSE/Plugins/QAV/Config_QAV.txt SFSE/Plugins/QAV/language.txt \
  SFSE/Plugins/QAV/user-guide.md SFSE/Plugins/QAV/user-guide.html SFSE/Plugins/QAV/panel.png QAV-user-guide.html \
  fomod/info.xml fomod/ModuleConfig.xml $(printf 'SFSE/Plugins/QAV/languages/%s/language.txt ' "${codes[@]}")

# A fresh game folder made from the archive alone.
game="build-windows/release-game"
rm -rf "$game"
mkdir -p "$game/Data"
unzip -q "$archive" -d "$game/Data"
plugin_folder="$game/Data/SFSE/Plugins/QAV"
cmp "$game/Data/SFSE/Plugins/QAV.dll" build-windows/QAV.dll

# The guide as a web page, reached from the archive's root, with its picture beside it.
for link in $(grep -o 'href="[^"]*"' "$game/Data/QAV-user-guide.html" | sed 's/^href="//; s/"$//'); do
  [ -f "$game/Data/$link" ] || { echo "QAV-user-guide.html links to $link, which the archive does not hold"; exit 1; }
done
grep -qF '<img src="panel.png"' "$plugin_folder/user-guide.html" || { echo "user-guide.html shows no panel.png"; exit 1; }
grep -qF '<h2 id="choosing-the-language">' "$plugin_folder/user-guide.html" || { echo "user-guide.html has no anchors for its links"; exit 1; }
# Each page, as its archive holds it, is cmark-gfm's rendering of its guide byte for byte,
# but for the headings' ids: a page that renders any text otherwise (a stray ";" after an
# entity, a line cut) fails here.
page_body() {  # the page on standard input: what stands between <body> and </body>, without id attributes
  sed -n '/^<body>$/,/^<\/body>$/p' | sed '1d;$d' | sed -E 's/ id="[^"]*"//g'
}
for page in "$archive:SFSE/Plugins/QAV/user-guide.html:user-guide" \
    "build-windows/QAV-${version}-authoring-tools.zip:authoring-guide.html:authoring-guide"; do
  IFS=: read -r page_archive page_file guide <<<"$page"
  unzip -p "$page_archive" "$page_file" | page_body > "build-windows/$guide.body"
  cmark-gfm --extension table --extension autolink --extension strikethrough "docs/$guide.md" > "build-windows/$guide.cmark"
  if ! cmp -s "build-windows/$guide.body" "build-windows/$guide.cmark"; then
    diff "build-windows/$guide.body" "build-windows/$guide.cmark" | head -20 || true
    echo "$page_file in $(basename "$page_archive") is not cmark-gfm's rendering of docs/$guide.md (< page, > cmark-gfm)"
    exit 1
  fi
done
echo "guide pages: the body of user-guide.html and authoring-guide.html, without their ids, is cmark-gfm's rendering of their guides"

# The installer. Its schema, where the shared folder holds it, is the published one, whose
# one fault (a blank before the type of versionDependency's attribute) keeps xmllint from
# compiling it: the check mends that in a copy.
schema=../shared/fomod/ModuleConfig.xsd
installer="$game/Data/fomod/ModuleConfig.xml"
if [ -f "$schema" ]; then
  sed 's/type=" xs:/type="xs:/' "$schema" > build-windows/ModuleConfig.xsd
  xmllint --noout --schema build-windows/ModuleConfig.xsd "$installer"
else
  echo "no $schema: the installer is checked without its schema"
  xmllint --noout "$installer"
fi
grep -qxF "  <Version>$version</Version>" "$game/Data/fomod/info.xml" || { cat "$game/Data/fomod/info.xml"; echo "info.xml names another version than $version"; exit 1; }
# Every file the installer names is in the archive, and it installs nowhere but where the
# plugin reads. One page, "Language", offers English first and chosen, then each translation,
# each option installing its own file as language.txt.
xpath() { xmllint --xpath "$1" "$installer" | tr ' ' '\n' | sed -n 's/^[a-z]*="\(.*\)"$/\1/p'; }
archived="$(unzip -Z1 "$archive")"
for source in $(xpath '//file/@source'); do
  grep -qxF "$source" <<<"$archived" || { echo "the installer names $source, which the archive does not hold"; exit 1; }
done
for destination in $(xpath '//file/@destination'); do
  [ -f "$game/Data/$destination" ] || { echo "the installer installs $destination, which a hand install does not have"; exit 1; }
done
[ "$(xpath '//installStep/@name')" = Language ] || { echo "the installer's pages: $(xpath '//installStep/@name')"; exit 1; }
options="$(xmllint --xpath 'count(//plugin)' "$installer")"
[ "$options" = $((${#codes[@]} + 1)) ] || { echo "the installer offers $options languages, the archive has $((${#codes[@]} + 1))"; exit 1; }
[ "$(xpath '(//plugin)[1]//file/@source')" = SFSE/Plugins/QAV/language.txt ] &&
  [ "$(xmllint --xpath 'string((//plugin)[1]/typeDescriptor/type/@name)' "$installer")" = Recommended ] ||
  { echo "the installer's first option is not English, chosen by default"; exit 1; }
installed_game="build-windows/installed-game"
for code in "${codes[@]}"; do
  source="SFSE/Plugins/QAV/languages/$code/language.txt"
  option="//plugin[files/file/@source='$source']"
  [ "$(xpath "$option//file/@destination")" = SFSE/Plugins/QAV/language.txt ] ||
    { echo "no option of the installer installs $source as SFSE/Plugins/QAV/language.txt"; exit 1; }
  cmp "$game/Data/$source" "$(translation_file "$code")"
  # What a mod manager makes of that choice: the required files and the option's, where the
  # installer puts them; the plugin there shows the translation's heading.
  rm -rf "$installed_game"
  for pair in $(xmllint --xpath "/config/requiredInstallFiles/file | $option//file" "$installer" |
      sed -n 's/.*source="\([^"]*\)" destination="\([^"]*\)".*/\1|\2/p'); do
    mkdir -p "$(dirname "$installed_game/Data/${pair#*|}")"
    cp "$game/Data/${pair%|*}" "$installed_game/Data/${pair#*|}"
  done
  heading="$(sed -n '16{s/\r$//;p}' "$(translation_file "$code")")"
  shown="$(printf 'frame\npanel\n' | build/qav-sim --plugin "$PWD/build/QAV.so" --game "$installed_game" -)"
  grep -qxF "$heading" <<<"$shown" || { echo "$shown" | head -30; echo "installed with $code, the panel does not show \"$heading\""; exit 1; }
done
echo "installer: valid$([ -f "$schema" ] && echo " against $schema"), every file it names in the archive, English and ${codes[*]}, each installing its own language.txt"

# The bundled files are clean, and so is a template.
qav_config=build/qav-config
label_count="$($qav_config language 2>/dev/null | wc -l)"  # one line per label, as the plugin's table has them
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
grep -q "^0 of the first $label_count lines differ" <<<"$language_report" || { echo "$language_report"; exit 1; }
# Checked together, the bundled files clash in no label; an unknown option is named as one.
expect_status 0 $qav_config check "$plugin_folder/Config_QAV.txt" --language "$plugin_folder/language.txt"
expect_status 0 $qav_config language --check "$plugin_folder/language.txt" --config "$plugin_folder/Config_QAV.txt"
grep -qF 'unknown option --bogus' <<<"$($qav_config template --bogus 2>&1)" || { echo "template --bogus: not named unknown"; exit 1; }
template_game="build/template-game"
rm -rf "$template_game"
mkdir -p "$template_game/Data/SFSE/Plugins/QAV"
template="$template_game/Data/SFSE/Plugins/QAV/Config_QAV.txt"
$qav_config template --name "Release check" --buttons 2 --sliders 5 --colors 101010 -o "$template" \
  2>"$template_game/template-report.txt"
# The shown controls' morphs are placeholders until the morph names go on the lines the report names.
for line in $(sed -n 's/.*: lines\{0,1\} //p' "$template_game/template-report.txt" | tr -d ','); do
  sed -i "${line}s/^-/Morph${line} /" "$template"
done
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
for expected_line in "$version_line" "Config conversion successfully"; do
  if ! grep -qF "$expected_line" <<<"$output"; then
    echo "$output" | head -40
    echo "the archive's DLL under Wine did not log \"$expected_line\""
    exit 1
  fi
done
echo "Wine: the archive's QAV.dll, laid into a game folder from the archive alone, loads and converts its configuration"

# The authors' archive, unpacked into an empty folder and used there alone: the programs
# find the plugin beside themselves and the example game folder beside them. The folder's
# name has letters outside ASCII and blanks, as a user's folder (C:\Users\José\) may.
authoring_archive="build-windows/QAV-${version}-authoring-tools.zip"
example_folder=example-game/Data/SFSE/Plugins/QAV
expect_files "$authoring_archive" qav-config.exe qav-sim.exe QAV.dll authoring-guide.md authoring-guide.html demo.qav \
  "$example_folder/Config_QAV.txt" "$example_folder/language.txt"
tools="build-windows/Ünï côde"
rm -rf "$tools" build-windows/authoring-tools
mkdir -p "$tools"
unzip -q "$authoring_archive" -d "$tools"
cmp "$tools/QAV.dll" build-windows/QAV.dll
cmp "$tools/demo.qav" examples/demo.qav
cd "$tools"
run() {  # a program of the archive under Wine, its output with Unix line ends
  "$wine" "$@" | tr -d '\r'
}
expect_line() {  # $1 what the output must hold as a whole line, $2 the output
  grep -qxF -- "$1" <<<"$2" || { echo "$2" | head -60; echo "expected the line \"$1\""; exit 1; }
}

# The bundled demo plays without an error on a copy of the example game folder.
cp -r example-game demo-game
run ./qav-sim.exe --game demo-game demo.qav >demo.txt || { tail -20 demo.txt; echo "demo.qav failed"; exit 1; }
# Started in its own folder, which has no Data\ (as by a double-click), qav-sim.exe plays a
# fresh copy of the example game folder beside it, which stays as shipped: the demo's changes
# land in the copy, and a second run starts afresh.
for run_number in 1 2; do
  double_click="$(run ./qav-sim.exe demo.qav)" || { echo "$double_click" | tail -20; echo "the demo failed on the example's copy"; exit 1; }
  grep -qF "so qav-sim plays a fresh copy of the example game folder beside it" <<<"$double_click" || { echo "$double_click" | head; echo "no copy of the example game folder"; exit 1; }
  expect_line "  log     | Config conversion successfully" "$double_click"
  expect_line "  log     | E001 Storage not found!" "$double_click"
  grep -qF "note: the files of this run are in " <<<"$double_click" || { echo "$double_click" | tail -3; echo "no closing note on the copy"; exit 1; }
done
unzip -q "$OLDPWD/$authoring_archive" 'example-game/*' -d shipped
diff -r shipped/example-game example-game || { echo "a double-clicked qav-sim.exe changed example-game"; exit 1; }

# A configuration from a template, and one fault put into it. The game folder's name is not ASCII either.
preview_game="Vorschau für José"
preview="$preview_game/Data/SFSE/Plugins/QAV"
mkdir -p "$preview"
template_report="$(run ./qav-config.exe template --name "Authoring check" --buttons 1 --sliders 2 \
  -o "$preview/Config_QAV.txt" 2>&1 >/dev/null | tr -d '\r')"
expect_line "  sliders 1 to 2: lines 28, 32" "$template_report"
expect_line "$preview/Config_QAV.txt: clean, 0 faults, 3 warnings" "$(run ./qav-config.exe check "$preview/Config_QAV.txt")"
# The file by its whole path, from the root.
expect_line "$PWD/$preview/Config_QAV.txt: clean, 0 faults, 3 warnings" \
  "$(run ./qav-config.exe check "$PWD/$preview/Config_QAV.txt")"
sed '27s/.*//' "$preview/Config_QAV.txt" > faulty.txt
status=0
report="$(run ./qav-config.exe check faulty.txt)" || status=$?
[ "$status" = 1 ] || { echo "$report"; echo "check of a faulty file exited with $status, expected 1"; exit 1; }
expect_line "  C014 at line 27 (the plugin's line 26): the name of slider 1" "$report"

# A translation: the default texts, one of them translated.
# The notes for translators come on standard error, beside the file.
guide="$("$wine" ./qav-config.exe language -o "$preview/language.txt" 2>&1 >/dev/null | tr -d '\r')"
expect_line 'line 10: "Safe 1"' "$guide"
sed -i '16s/.*/Steuerung:/' "$preview/language.txt"
report="$(run ./qav-config.exe language --check "$preview/language.txt")"
expect_line "1 of the first $label_count lines differ from the defaults" "$report"
expect_line '  line 16: "Steuerung:"  (default "Controlls:")' "$report"

# The preview shows both: the template's name and controls, under the translated heading.
printf 'frame\npanel\n' > "Vorschau für José.qav"
preview_output="$(run ./qav-sim.exe --game "$preview_game" "Vorschau für José.qav")"
for line in "  log     | Config conversion successfully" "  log     | Authoring check" "Steuerung:" \
    "  [Button 1]" "  Slider 2 = 0  (0..100)"; do
  expect_line "$line" "$preview_output"
done
cd "$OLDPWD"
echo "Wine: from the unpacked $(basename "$authoring_archive") alone, in a folder named \"$(basename "$tools")\", qav-config.exe wrote, checked and translated, and qav-sim.exe previewed"
