#!/usr/bin/env bash
# The Windows DLL: cross-built, its export table checked, then loaded under Wine by
# the Windows build of the host simulator, which must print what the native one prints.
# A plain cross configure (the toolchain file and nothing else) builds as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh windows

exports="$(x86_64-w64-mingw32-objdump -p build-windows/QAV.dll | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\]/ && !/Table/ {print $NF}' | sort)"
expected="$(printf '%s\n' BetterConsoleReceiver SFSEPlugin_Load SFSEPlugin_Version | sort)"
if [ "$exports" != "$expected" ]; then
  echo "QAV.dll exports:"; echo "$exports"; echo "expected:"; echo "$expected"
  exit 1
fi
echo "QAV.dll exports exactly: $(echo $exports)"

# Each file's version resource, read back from the built file, names the product and the
# project's version, and its own file and what it is.
. scripts/lib/version.sh
read_version build-windows
IFS=. read -r major minor patch <<<"$plugin_version"
for file in QAV.dll qav-config.exe qav-sim.exe; do
  resource="$(x86_64-w64-mingw32-windres -i "build-windows/$file" -O rc)"
  for expected_line in " FILEVERSION $major, $minor, $patch, 0" " PRODUCTVERSION $major, $minor, $patch, 0" \
      "      VALUE \"FileVersion\", \"$plugin_version\"" "      VALUE \"ProductVersion\", \"$plugin_version\"" \
      "      VALUE \"ProductName\", \"QAV\"" "      VALUE \"OriginalFilename\", \"$file\""; do
    grep -qxF "$expected_line" <<<"$resource" || { echo "$resource"; echo "$file: its version resource lacks '$expected_line'"; exit 1; }
  done
  grep -qE '^      VALUE "(FileDescription|LegalCopyright)", ".+"$' <<<"$resource" || { echo "$resource"; echo "$file: no description or copyright"; exit 1; }
done
echo "version resources: QAV.dll, qav-config.exe and qav-sim.exe say QAV $plugin_version"

# The DLL ships stripped; its symbols and debug data are in QAV.dll.debug, which it names, and
# a crash address (the DLL's base plus the offset a crash log gives) reads back as the
# function it fell in and its line: here each exported function's address, read as itself.
dll=build-windows/QAV.dll
sections="$(x86_64-w64-mingw32-objdump -h "$dll")"
! grep -q ' \.debug_' <<<"$sections" || { echo "QAV.dll ships with debug data"; exit 1; }
grep -qx 'no symbols' <<<"$(x86_64-w64-mingw32-objdump -t "$dll")" || { echo "QAV.dll ships with its symbol table"; exit 1; }
grep -qF 'QAV.dll.debug' <<<"$(x86_64-w64-mingw32-objdump -s -j .gnu_debuglink "$dll")" || { echo "QAV.dll does not name QAV.dll.debug"; exit 1; }
headers="$(x86_64-w64-mingw32-objdump -p "$dll")"
base="$(awk '$1 == "ImageBase" { print $2 }' <<<"$headers")"
read_back="$(awk '/Export RVA$/ { print $(NF - 2) }' <<<"$headers" |
  while read -r offset; do printf '0x%x\n' $((0x$base + 0x$offset)); done |
  x86_64-w64-mingw32-addr2line -f -e build-windows/QAV.dll.debug | paste - - | grep -v '^??' | sort)"
functions="$(printf '%s\n' BetterConsoleReceiver SFSEPlugin_Load)"  # SFSEPlugin_Version is the version record, data
if [ "$(cut -f1 <<<"$read_back")" != "$functions" ] || grep -qv 'src/plugin/exports.cpp:[0-9]' <<<"$read_back"; then
  echo "$read_back"; echo "QAV.dll.debug does not read the exported functions' addresses as themselves in src/plugin/exports.cpp"
  exit 1
fi
echo "QAV.dll: stripped ($(stat -c %s "$dll") bytes); QAV.dll.debug reads its exported functions' addresses back as $(cut -f1 <<<"$read_back" | tr '\n' ' ')"

# A plain cross configure, the toolchain file alone with CMake's defaults, must build too:
# nothing of the build machine's (its window libraries, Google Benchmark) may slip in.
plain=build-windows/plain
rm -rf "$plain"
cmake -S . -B "$plain" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build "$plain" -j "${QAV_JOBS:-$(nproc)}" >/dev/null
echo "plain cross configure: $(cd "$plain" && echo *.dll *.exe)"

source scripts/lib/wine.sh

# Both hosts run the bundled script in their own copy of the example game folder.
run_example() {  # $1 simulator and its runner, $2 folder
  rm -rf "$2"; cp -r examples/game "$2"
  (cd "$2" && $1 - < "$OLDPWD/examples/demo.qav") | tr -d '\r'
}
scripts/build.sh native QAV qav-sim >/dev/null  # waits for a build of the folder that runs beside it
native="$(run_example "$PWD/build/qav-sim" build/wine-native-game)"
windows="$(run_example "$wine $PWD/build-windows/qav-sim.exe" build-windows/wine-game)"
if [ "$native" != "$windows" ]; then
  diff <(echo "$native") <(echo "$windows") | head -40
  echo "the Windows build under Wine printed something else than the native build"
  exit 1
fi
echo "$windows" | grep -qF "$version_line"
echo "Wine: QAV.dll loaded by qav-sim.exe; $(echo "$windows" | wc -l) lines of output identical to the native run"

# As Windows users meet the programs. Every run below is one qav-sim.exe or qav-config.exe.
qav_sim="$PWD/build-windows/qav-sim.exe"
qav_config="$PWD/build-windows/qav-config.exe"
fail() { echo "$1"; exit 1; }

# A preset the player made read-only (attrib +r) survives "Safe 1" byte for byte, with E002.
game=build-windows/wine-read-only
rm -rf "$game"; cp -r examples/game "$game"
preset="$game/Data/SFSE/Plugins/QAV/uSave1_QAV.txt"
printf '7\r\n%.0s' $(seq 116) > "$preset"
cp "$preset" "$game/kept.txt"
(cd "$game/Data/SFSE/Plugins/QAV" && "$wine" cmd /c attrib +r uSave1_QAV.txt >/dev/null)
saved="$(cd "$game" && printf 'frame\nslide Cheeks 55\npress Safe 1\n' | "$wine" "$qav_sim" - | tr -d '\r')"
grep -qxF '  log     | E002 Storage not created!' <<<"$saved" || { echo "$saved"; fail "no E002 for a read-only preset"; }
cmp "$preset" "$game/kept.txt" || fail "the read-only preset was replaced"
echo "Wine: a read-only uSave1_QAV.txt survives \"Safe 1\" byte for byte, with E002"

# What goes to standard output has the bytes that -o writes.
out=build-windows/wine-output
rm -rf "$out"; mkdir -p "$out"
for command in template language; do
  "$wine" "$qav_config" $command > "$out/$command-stdout.txt" 2>/dev/null
  "$wine" "$qav_config" $command -o "$out/$command-o.txt" 2>/dev/null
  cmp "$out/$command-stdout.txt" "$out/$command-o.txt" || fail "qav-config.exe $command: standard output differs from -o"
done
echo "Wine: qav-config.exe template and language write the same bytes to standard output as to -o"

# A configuration dropped on qav-config.exe (its path the only argument) is checked, also in a
# folder with emoji and CJK letters outside every ANSI code page, through the wide file calls.
dropped="$out/配置 😀"
mkdir -p "$dropped"
cp "$out/template-o.txt" "$dropped/Config_QAV.txt"
report="$("$wine" "$qav_config" "$dropped/Config_QAV.txt" | tr -d '\r')" || true
grep -qF "$dropped/Config_QAV.txt: clean" <<<"$report" || { echo "$report"; fail "a dropped configuration was not checked"; }
"$wine" "$qav_config" '/?' | grep -q '^usage:' || fail "qav-config.exe /? shows no help"
# A language file dropped on it is checked as one, also a translation under another name; a
# folder, two files and a double-click (no argument) say what a drop takes.
cp examples/game/Data/SFSE/Plugins/QAV/language.txt "$dropped/language.txt"
cp examples/game/Data/SFSE/Plugins/QAV/languages/de/language.txt "$dropped/Deutsch.txt"
report="$("$wine" "$qav_config" "$dropped/language.txt" | tr -d '\r')" || fail "a dropped language.txt: $report"
grep -qE "^$dropped/language.txt: [0-9]+ lines, complete$" <<<"$report" || { echo "$report" | head; fail "a dropped language.txt was not checked as one"; }
report="$("$wine" "$qav_config" "$dropped/Deutsch.txt" | tr -d '\r')" || fail "a dropped translation: $report"
grep -qF "$dropped/Deutsch.txt: taken as a language file" <<<"$report" || { echo "$report" | head; fail "a renamed translation was not taken as one"; }
takes_no_drop() {  # the arguments of a drop that is not one file
  local status=0 said
  said="$("$wine" "$qav_config" "$@" 2>&1 | tr -d '\r')" || status=$?
  [ "$status" = 2 ] && grep -qF "Drop a file on qav-config to check it: a configuration (Config_QAV.txt), a look file (Looks/NAME.txt) or a language file" <<<"$said" ||
    { echo "$said"; fail "qav-config.exe with $# arguments did not say what a drop takes"; }
}
takes_no_drop "$dropped"
takes_no_drop "$dropped/language.txt" "$dropped/Deutsch.txt"
takes_no_drop
# A record the plugin writes is named as one, a missing path as missing; --help after a
# command prints its entry of the usage.
printf 'x\r\n' > "$dropped/Positions_QAV.txt"
status=0; said="$("$wine" "$qav_config" "$dropped/Positions_QAV.txt" 2>&1 | tr -d '\r')" || status=$?
[ "$status" = 2 ] && grep -qF "is a record the plugin writes for itself" <<<"$said" || { echo "$said"; fail "a dropped Positions_QAV.txt was not named as the plugin's record"; }
status=0; said="$("$wine" "$qav_config" 'Z:\tmp\nope.txt' 2>&1 | tr -d '\r')" || status=$?
[ "$status" = 2 ] && grep -qxF 'qav-config: cannot read Z:\tmp\nope.txt: no such file' <<<"$said" || { echo "$said"; fail "a missing path was not said to be missing"; }
for command in migrate check; do
  said="$("$wine" "$qav_config" $command --help | tr -d '\r')" || fail "qav-config.exe $command --help failed"
  grep -qF "  qav-config $command " <<<"$said" || { echo "$said"; fail "qav-config.exe $command --help printed no usage"; }
done
echo "Wine: a configuration and a language file dropped on qav-config.exe, in a folder named \"$(basename "$dropped")\", are checked as what they are; a record, a folder, two files, a missing path and no argument say what they are; /? and a command's --help show the help"

# A look travels between game folders as a look file: exported from one, imported into slot 2
# of one whose configuration has the blocks of Cheeks and Brow height swapped, where "Load 2"
# sends Cheeks' value; exported from there and imported into the same place, it changes
# nothing. The look file lies in a Looks folder named outside every ANSI code page, and a
# drop of it shows what it holds.
looks=build-windows/wine-looks
rm -rf "$looks"; mkdir -p "$looks/Looks 😀"
cp -r examples/game "$looks/from"; cp -r examples/game "$looks/to"
config="$looks/to/Data/SFSE/Plugins/QAV/Config_QAV.txt"
awk 'FNR == NR { line[FNR] = $0; next } FNR >= 27 && FNR <= 29 { print line[FNR + 4]; next }
     FNR >= 31 && FNR <= 33 { print line[FNR - 4]; next } { print }' "$looks/from/Data/SFSE/Plugins/QAV/Config_QAV.txt" \
  "$looks/from/Data/SFSE/Plugins/QAV/Config_QAV.txt" > "$config"
(cd "$looks/from" && printf 'frame\nslide Cheeks 55\nframe 160\n' | "$wine" "$qav_sim" - >/dev/null)
look="$looks/Looks 😀/Mine.txt"
"$wine" "$qav_config" export "$looks/from" player -o "$look" >/dev/null || fail "qav-config.exe export failed"
imported="$("$wine" "$qav_config" import "$look" "$looks/to" slot2 --apply | tr -d '\r')" || { echo "$imported"; fail "qav-config.exe import failed"; }
grep -qF 'slider 2 "CheekBones ": 55' <<<"$imported" || { echo "$imported"; fail "the look's Cheeks did not go to slider 2"; }
loaded="$(cd "$looks/to" && printf 'frame\npress Load 2\n' | "$wine" "$qav_sim" - | tr -d '\r')"
grep -qxF '  console > ApplyChargenMorph CheekBones 0.5' <<<"$loaded" || { echo "$loaded"; fail "Load 2 did not send the imported Cheeks"; }
cp "$looks/to/Data/SFSE/Plugins/QAV/uSave2_QAV.txt" "$looks/slot2.txt"
"$wine" "$qav_config" export "$looks/to" SLOT2 -o "$looks/again.txt" >/dev/null || fail "qav-config.exe export of slot 2 failed"
again="$("$wine" "$qav_config" import "$looks/again.txt" "$looks/to" slot2 --apply | tr -d '\r')"
grep -qF 'holds this look already. Nothing written.' <<<"$again" || { echo "$again"; fail "export then import into the same place changed slot 2"; }
cmp "$looks/slot2.txt" "$looks/to/Data/SFSE/Plugins/QAV/uSave2_QAV.txt" || fail "slot 2 changed"
shown="$("$wine" "$qav_config" "$look" | tr -d '\r')" || { echo "$shown"; fail "a dropped look file was not shown"; }
grep -qF 'a look file, the look of Player under "Example face presets"' <<<"$shown" || { echo "$shown"; fail "a dropped look file was not shown as one"; }
echo "Wine: a look exported by qav-config.exe and imported into slot 2 of a folder with Cheeks and Brow height swapped sends CheekBones 0.5 on \"Load 2\"; exported and imported back it changes nothing; dropped, it shows what it holds"

# The plugin's file calls take UTF-8 paths as UTF-16: a move of stored looks, its backup and
# its journal in a folder named outside every ANSI code page.
calls=build-windows/wine-utf8
rm -rf "$calls"; mkdir -p "$calls"
(cd "$calls" && "$wine" "$OLDPWD/build-windows/qav_utf8_file_calls.exe") | tr -d '\r' || fail "the plugin's file calls failed on a path outside ASCII"
echo "Wine: the plugin's file calls read, write, replace and remove files and make a backup folder in \"$(ls "$calls")\""

# A player's file that is a symbolic link stays one after a save, its target written.
game=build-windows/wine-link
rm -rf "$game"; cp -r examples/game "$game"; mkdir -p "$game/elsewhere"
printf '0\r\n%.0s' $(seq 116) > "$game/elsewhere/Save.txt"
ln -sf ../../../../elsewhere/Save.txt "$game/Data/SFSE/Plugins/QAV/Save_QAV.txt"
linked="$(cd "$game" && printf 'frame\nslide Cheeks 55\nframe 160\n' | "$wine" "$qav_sim" - | tr -d '\r')"
grep -qxF '  log     | Writing to Save successfully' <<<"$linked" || { echo "$linked"; fail "no save through a link"; }
[ -L "$game/Data/SFSE/Plugins/QAV/Save_QAV.txt" ] || fail "a save replaced the link to the player's file"
[ "$(head -n 1 "$game/elsewhere/Save.txt" | tr -d '\r')" = 55 ] || fail "a save through a link did not write its target"
echo "Wine: a Save_QAV.txt that is a symbolic link stays one, and \"slide Cheeks 55\" is saved in its target"

# The Windows build's help lists only what it has, and its messages use backslashes.
help="$("$wine" "$qav_sim" --help | tr -d '\r')"
! grep -qE -- '--gui|--frames|--screenshot' <<<"$help" || { echo "$help"; fail "qav-sim.exe --help lists the window"; }
grep -qF 'Data\SFSE\Plugins\QAV\' <<<"$help" || { echo "$help"; fail "qav-sim.exe --help writes the folder with /"; }
# A configuration given in the place of a script is named as what it is.
dropped_sim="$("$wine" "$qav_sim" "$dropped/Config_QAV.txt" 2>&1 | tr -d '\r')" && fail "qav-sim.exe ran a configuration"
grep -qF "is the plugin's configuration" <<<"$dropped_sim" || { echo "$dropped_sim"; fail "qav-sim.exe did not name the configuration"; }
# A renamed translation given as a script is refused in one line.
status=0; said="$("$wine" "$qav_sim" "$dropped/Deutsch.txt" 2>&1 | tr -d '\r')" || status=$?
[ "$status" = 2 ] && [ "$(wc -l <<<"$said")" = 1 ] && grep -qF "looks like a language file, not a script" <<<"$said" ||
  { echo "$said" | head; fail "qav-sim.exe played a translation as a script"; }
# A script saved as UTF-16 gets one sentence on how to save it.
printf 'f\0r\0a\0m\0e\0\r\0\n\0' > "$out/utf16.qav"
utf16="$("$wine" "$qav_sim" "$out/utf16.qav" 2>&1 | tr -d '\r')" && fail "qav-sim.exe ran a UTF-16 script"
grep -qF 'is saved as UTF-16; save it as UTF-8' <<<"$utf16" || { echo "$utf16"; fail "no advice for a UTF-16 script"; }
# A plugin that does not load: the system's text, and what to check.
missing="$("$wine" "$qav_sim" --plugin missing.dll - </dev/null 2>&1 | tr -d '\r')" && fail "qav-sim.exe ran without its plugin"
grep -qF '(Windows error 126). Check that the file is there' <<<"$missing" || { echo "$missing"; fail "no advice for a plugin that does not load"; }
echo "Wine: qav-sim.exe's help lists only its build's options; a configuration, a UTF-16 script and a missing plugin are named as such"

# The system's names of the help, and the version in the help's first line and by --version.
for program in "$qav_sim" "$qav_config"; do
  name="$(basename "$program" .exe)"
  for switch in '/?' /help -? --help; do
    first="$("$wine" "$program" "$switch" | tr -d '\r')"
    first="${first%%$'\n'*}"
    [ "$first" = "$name $plugin_version" ] || fail "$name.exe $switch begins with \"$first\", not \"$name $plugin_version\""
  done
  [ "$("$wine" "$program" --version | tr -d '\r')" = "$name $plugin_version" ] || fail "$name.exe --version"
done
# A game folder dropped on qav-sim.exe is played on a fresh copy; the folder keeps its files.
game=build-windows/wine-dropped
rm -rf "$game" "$game-kept"; cp -r examples/game "$game"; cp -r "$game" "$game-kept"
dropped_game="$(printf 'frame\npress Wide jaw\n' | "$wine" "$qav_sim" "$game" | tr -d '\r')"
grep -qF 'Writing to Save successfully' <<<"$dropped_game" || { echo "$dropped_game"; fail "the dropped game folder was not played"; }
grep -qF "note: qav-sim plays a fresh copy of the game folder $game" <<<"$dropped_game" || { echo "$dropped_game"; fail "no note of the copy"; }
diff -r "$game-kept" "$game" || fail "a game folder dropped on qav-sim.exe was changed"
echo "Wine: /?, /help, -? and --help show the help under the version line in both programs, --version prints it; a dropped game folder is played on a copy"

# No false lost-change note for a player's file rewritten within a second, in a game folder
# of about 300 characters (named by --game: Wine itself starts in no working folder that long).
long="$PWD/build-windows/wine-long/$(printf 'a-folder-of-fifty-characters-in-a-long-path-------/%.0s' 1 2 3 4 5)"
rm -rf build-windows/wine-long; mkdir -p "$long"; cp -r examples/game/Data "$long"
rewritten="$(printf 'frame\nslide Cheeks 55\nframe 160\nslide Cheeks 56\nframe 160\nquit\n' |
  "$wine" "$qav_sim" --game "$long" - | tr -d '\r')"
[ "$(grep -c 'Writing to Save successfully' <<<"$rewritten")" = 2 ] || { echo "$rewritten"; fail "the player's file was not written twice"; }
! grep -q '^note: ' <<<"$rewritten" || { echo "$rewritten" | tail; fail "a false lost-change note"; }
echo "Wine: no lost-change note after two saves in one second, in a game folder of ${#long} characters"
