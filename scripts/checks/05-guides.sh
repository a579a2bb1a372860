#!/usr/bin/env bash
# The guides quote the plugin exactly. Every text in double quotes in the user guide and the
# authoring guide (outside code blocks and code spans) is a text of the plugin's sources, or
# two of them joined, after an optional message code: a typo such as "Controls:" for the
# panel's "Controlls:" fails here. The user guide also explains every message code and lists
# every companion with its form id and file. The authoring guide gives every line of the
# language file with its default text and its note from the label table, and wherever the
# guides and README give the number of labels, it is the table's. The codes, the companions
# and the label rows come from the built qav-config, which prints them from the plugin's tables.
# README.md lists qav-sim's commands as its help does, from the one table of its commands.
set -euo pipefail
cd "$(dirname "$0")/../.."
guides=(docs/user-guide.md docs/authoring-guide.md)
scripts/build.sh native QAV qav-sim qav-config >/dev/null
tool=build/qav-config
codes="$("$tool" codes | awk -F '\t' '$2 ~ /^plugin / { print $1 }')"
companions="$("$tool" companions)"

literals="$(mktemp)"
trap 'rm -f "$literals"' EXIT
# The version header is made by the build from CMakeLists.txt: its texts as the build writes them.
project_version="$(sed -n 's/^project(QAV VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
game_runtime="$(sed -n 's/^set(QAV_GAME_RUNTIME "\([0-9.]*\)".*/\1/p' CMakeLists.txt)"
grep -rhoE --include='*.cpp' --include='*.h' --include='*.h.in' '"([^"\\]|\\.)*"' src |
  sed 's/^"//; s/"$//; s/@PROJECT_VERSION@/'"$project_version"'/g; s/@QAV_GAME_RUNTIME@/'"$game_runtime"'/g' | sort -u > "$literals"
unquoted="$(awk -v codes="$codes" '
  FNR == NR { known[$0] = 1; next }
  FNR == 1 { fenced = 0; split(codes, list, "\n"); for (i in list) code[list[i]] = 1 }
  /^```/ { fenced = !fenced; next }
  fenced { next }
  {
    line = $0
    gsub(/`[^`]*`/, "", line)
    while (match(line, /"[^"]*"/)) {
      text = substr(line, RSTART + 1, RLENGTH - 2)
      line = substr(line, RSTART + RLENGTH)
      if (text ~ /^[ECA][0-9][0-9][0-9]( |$)/) {
        if (!(substr(text, 1, 4) in code)) { print FILENAME ":" FNR ": no such code: \"" text "\""; continue }
        text = substr(text, 6)
      }
      found = text == "" || text in known
      for (i = 1; !found && i < length(text); i++)
        found = substr(text, 1, i) in known && substr(text, i + 1) in known
      if (!found) print FILENAME ":" FNR ": not a text of the plugin: \"" text "\""
    }
  }' "$literals" "${guides[@]}")"

missing=()
for code in $codes; do
  grep -qE "(\"|\`)$code( |\`)" docs/user-guide.md || missing+=("message code $code")
done
while IFS=$'\t' read -r form_id name file; do
  grep -qF "| \`$form_id\` | \"$name\" | \`$file\` |" docs/user-guide.md || missing+=("companion $name ($form_id)")
done <<<"$companions"

wrong=()
# The label table's rows as the guide lists them, | number | "text" | note |, from what
# `qav-config language` says of each line: `line N: "text"`, then the note indented.
label_rows="$("$tool" language 2>&1 >/dev/null | awk '
  /^line [0-9]+: "/ { number = $2; sub(/:$/, "", number); text = $0; sub(/^line [0-9]+: /, "", text); next }
  number != "" && /^    / { print "| " number " | " text " | " substr($0, 5) " |"; number = "" }')"
label_count="$(grep -c . <<<"$label_rows")"
guide_rows="$(grep -E '^\| [0-9]+ \| "' docs/authoring-guide.md || true)"
# qav-sim's commands: the block after the README's marker, and the help's list between its
# heading and the paragraph after it. The help is asked in an empty folder: no frame is
# drawn, so the plugin reads and writes nothing.
empty_game="$(mktemp -d)"
help_commands="$(printf 'help\n' | build/qav-sim --plugin build/QAV.so --game "$empty_game" - |
  awk '/^Commands, one per line:$/ { on = 1; next } /^After each command/ { on = 0 } on')"
rm -rf "$empty_game"
readme_commands="$(awk '/^<!-- qav-sim.s commands, as its help lists them -->$/ { marked = 1; next }
  marked && /^```$/ { if (on) exit; on = 1; next } on' README.md)"
if [ -z "$help_commands" ] || [ "$readme_commands" != "$help_commands" ]; then
  diff <(echo "$help_commands") <(echo "$readme_commands") | head -20 || true
  wrong+=("README.md, after \"<!-- qav-sim's commands, as its help lists them -->\", does not list qav-sim's commands as its help does (< help, > README)")
fi
if [ "$guide_rows" != "$label_rows" ]; then
  diff <(echo "$label_rows") <(echo "$guide_rows") | head -20 || true
  wrong+=("docs/authoring-guide.md, \"What each line is for\", does not list the language file's lines as the label table has them (< table, > guide)")
fi
while IFS= read -r place; do
  wrong+=("${place%%:*}:$(cut -d: -f2 <<<"$place"): the label table has $label_count entries: \"${place#*:*:}\"")
done < <(grep -noE '[0-9]+ (default|English|replaceable)( texts|$)|panel.s [0-9]+ texts|has exactly [0-9]+[),]|for [0-9]+ lines( that all|$)|all [0-9]+ entries|first [0-9]+ \(' \
  README.md docs/*.md | grep -vE "[^0-9]$label_count([^0-9]|$)" || true)

if [ -n "$unquoted" ] || [ ${#missing[@]} -gt 0 ] || [ ${#wrong[@]} -gt 0 ]; then
  [ -z "$unquoted" ] || echo "$unquoted"
  for item in "${missing[@]}"; do echo "docs/user-guide.md does not explain the $item"; done
  for item in "${wrong[@]}"; do echo "$item"; done
  exit 1
fi
echo "guides: every quoted text is the plugin's; $(echo $codes | wc -w) message codes, $(grep -c . <<<"$companions") companions and the $label_count language lines covered; README lists qav-sim's $(grep -c '^  [a-z]' <<<"$help_commands") commands as its help does"
