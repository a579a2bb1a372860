# The A lines: the keyword configLength on the example, then each control check, made by
# changing lines of the example configuration (the editor's line numbers).
config=Data/SFSE/Plugins/QAV/Config_QAV.txt
cp $config example.txt
qav-sim <<'END' | awk -v keep=' ' -f "$examples/brief.awk"
frame
type configLength
frame
END
edited() {  # LINE=TEXT ...: the example with those lines changed
  awk -v changes="$*" 'BEGIN { n = split(changes, list, " "); for (i = 1; i <= n; i++) { split(list[i], pair, "="); text[pair[1]] = pair[2] } }
    FNR in text { print text[FNR] "\r"; next } { print }' example.txt > $config
  echo "lines $* set:"
  printf 'frame\n' | qav-sim | grep -E '\| A0'
}
edited 3=0 4=100000 7=0 25=0
edited 7=6
edited 25=101
