#!/usr/bin/env bash
# The guides quote the plugin exactly. Every text in double quotes in the user guide and the
# authoring guide (outside code blocks and code spans) is a text of the plugin's sources, or
# two of them joined, after an optional message code: a typo such as "Controls:" for the
# panel's "Controlls:" fails here. The user guide also explains every message code, and
# wherever the guides and README give the number of labels, it is the table's.
# The reference tables are printed from the tables themselves, not typed: each stands after a
# marker line "<!-- ..., as ... lists them -->" and must be what the built programs print
# (the input line's keywords, the companions, the template's options, the language file's
# lines with their notes, and qav-sim's and qav-config's commands), or, for the languages,
# what the players' installer offers. A keyword, a command or
# an option added to its table fails here until the guide lists it. QAV_UPDATE_EXAMPLES=1
# writes the printed tables into the guides instead, to review with git diff.
set -euo pipefail
cd "$(dirname "$0")/../.."
guides=(docs/user-guide.md docs/authoring-guide.md)
scripts/build.sh native QAV qav-sim qav-config >/dev/null
tool=build/qav-config
codes="$("$tool" codes | awk -F '\t' '$2 ~ /^plugin / { print $1 }')"

wrong=()
updated=()
# Compares the block after the line MARKER in GUIDE with what the table prints (standard
# input): a fenced block, fences included, or else the table's lines from its heading on.
compare_block() {
  local guide="$1" marker="$2" printed quoted line
  printed="$(cat)"
  line="$(grep -nxF -- "$marker" "$guide" | head -1 | cut -d: -f1)"
  if [ -z "$line" ]; then
    wrong+=("$guide has no line \"$marker\": put it above the block it marks")
    return
  fi
  quoted="$(awk -v from="$((line + 1))" 'FNR < from { next }
    FNR == from { fenced = $0 == "```"; print; next }
    fenced { print; if ($0 == "```") exit; next }
    /^\|/ { print; next } { exit }' "$guide")"
  [ -n "$printed" ] && [ "$quoted" = "$printed" ] && return
  if [ "${QAV_UPDATE_EXAMPLES:-0}" = 1 ] && [ -n "$printed" ]; then
    local rest="$((line + 1))"
    [ -z "$quoted" ] || rest="$((rest + $(grep -c '' <<<"$quoted")))"
    { head -n "$line" "$guide"; echo "$printed"; tail -n "+$rest" "$guide"; } > "$guide.new"
    mv "$guide.new" "$guide"
    updated+=("$guide, after \"$marker\"")
    return
  fi
  diff <(echo "$printed") <(echo "$quoted") | head -20 || true
  wrong+=("$guide, after \"$marker\", is not what the table prints (< printed, > guide): QAV_UPDATE_EXAMPLES=1 $0 writes it")
}

keyword_rows() {
  "$tool" keywords | awk -F '\t' 'BEGIN { print "| Keyword | What it does |"; print "|---|---|" }
    { print "| `" $1 "` | " $2 " |" }'
}
companion_rows() {
  "$tool" companions | awk -F '\t' 'BEGIN { print "| Form id | Name on the panel | File |"; print "|---|---|---|" }
    { print "| `" $1 "` | \"" $2 "\" | `" $3 "` |" }'
}
template_option_rows() {
  "$tool" template-options | awk -F '\t' 'BEGIN { print "| Option | Value | Default | Sets |"; print "|---|---|---|---|" }
    { print "| `" $1 "` | " $2 " | `" $3 "` | " $4 " |" }'
}
# The label table's rows, | number | "text" | note |, from what `qav-config language` says of
# each line: `line N: "text"`, then the note indented.
label_rows() {
  echo "| Line | English text | Where it shows and what it does |"
  echo "|---|---|---|"
  "$tool" language 2>&1 >/dev/null | awk '
    /^line [0-9]+: "/ { number = $2; sub(/:$/, "", number); text = $0; sub(/^line [0-9]+: /, "", text); next }
    number != "" && /^    / { print "| " number " | " text " | " substr($0, 5) " |"; number = "" }'
}
# qav-sim's commands: the help's list between its heading and the paragraph after it. The
# help is asked in an empty folder: no frame is drawn, so the plugin reads and writes nothing.
qav_sim_commands() {
  local empty_game
  empty_game="$(mktemp -d)"
  printf 'help\n' | build/qav-sim --plugin build/QAV.so --game "$empty_game" - |
    awk 'BEGIN { print "```" } /^Commands, one per line:$/ { on = 1; next } /^After each command/ { on = 0 } on
      END { print "```" }'
  rm -rf "$empty_game"
}
# qav-config's commands: the usage lines of its help, without what each does.
qav_config_commands() {
  "$tool" --help | awk 'BEGIN { print "```" } NR > 2 && !/^      [^ ]/ { print } END { print "```" }'
}
# The languages the players' installer offers: each option's name and the file it installs.
language_rows() {
  echo "| Language, as the installer names it | File in the archive |"
  echo "|---|---|"
  awk '/<plugin name="/ { name = $0; sub(/.*<plugin name="/, "", name); sub(/".*/, "", name) }
    /destination="SFSE\/Plugins\/QAV\/language.txt"/ { file = $0; sub(/.*source="/, "", file); sub(/".*/, "", file)
      gsub(/\//, "\\", file); print "| " name " | `" file "` |" }' cmake/fomod/ModuleConfig.xml
}
compare_block docs/user-guide.md "<!-- the languages, as the installer (cmake/fomod/ModuleConfig.xml) lists them -->" \
  < <(language_rows)
compare_block docs/user-guide.md "<!-- the input line's keywords, as qav-config keywords lists them -->" < <(keyword_rows)
compare_block docs/user-guide.md "<!-- the companions, as qav-config companions lists them -->" < <(companion_rows)
compare_block docs/authoring-guide.md "<!-- template's options, as qav-config template-options lists them -->" \
  < <(template_option_rows)
compare_block docs/authoring-guide.md "<!-- the language file's lines, as qav-config language lists them -->" \
  < <(label_rows)
compare_block README.md "<!-- qav-sim's commands, as its help lists them -->" < <(qav_sim_commands)
compare_block README.md "<!-- qav-config's commands, as its --help lists them -->" < <(qav_config_commands)
label_count="$(label_rows | grep -c '^| [0-9]')"
sim_command_count="$(qav_sim_commands | grep -c '^  [a-z]')"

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

while IFS= read -r place; do
  wrong+=("${place%%:*}:$(cut -d: -f2 <<<"$place"): the label table has $label_count entries: \"${place#*:*:}\"")
done < <(grep -noE '[0-9]+ (default|English|replaceable)( texts|$)|panel.s [0-9]+ texts|has exactly [0-9]+[),]|for [0-9]+ lines( that all|$)|all [0-9]+ entries|first [0-9]+ \(' \
  README.md docs/*.md | grep -vE "[^0-9]$label_count([^0-9]|$)" || true)

for place in "${updated[@]}"; do echo "updated $place from the table"; done
if [ -n "$unquoted" ] || [ ${#missing[@]} -gt 0 ] || [ ${#wrong[@]} -gt 0 ]; then
  [ -z "$unquoted" ] || echo "$unquoted"
  for item in "${missing[@]}"; do echo "docs/user-guide.md does not explain the $item"; done
  for item in "${wrong[@]}"; do echo "$item"; done
  exit 1
fi
echo "guides: every quoted text is the plugin's; $(echo $codes | wc -w) message codes explained; the languages, keywords, companions, template options, the $label_count language lines and qav-sim's $sim_command_count and qav-config's commands as the programs print them"
