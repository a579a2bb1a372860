# Sourced by the checks: the shipped translations and the demo played in each.
#   translations            the code of each, one a line (de, fr, ...), from the example folder
#   translation_file CODE   the file of one
#   translated_demo CODE    examples/demo.qav with its preset buttons pressed by their translated texts
language_folder=examples/game/Data/SFSE/Plugins/QAV/languages
translations() { (cd "$language_folder" && ls -d */ | tr -d /); }
translation_file() { echo "$language_folder/$1/language.txt"; }
translated_demo() {  # lines 10 and 13 of the language file caption "Safe 1" and "Load 1"
  local file save load
  file="$(translation_file "$1")"
  save="$(sed -n '10{s/\r$//;p}' "$file")" load="$(sed -n '13{s/\r$//;p}' "$file")"
  awk -v save="$save" -v load="$load" '
    $0 == "press Safe 1" { print "press " save; next }
    $0 == "press Load 1" { print "press " load; next }
    { print }' examples/demo.qav
}
