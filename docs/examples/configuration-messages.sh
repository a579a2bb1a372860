# What the minilog says about a fault in Config_QAV.txt: one fault at a time, each made by
# changing one line (the editor's line number) of the example configuration, and the
# conversion's lines that the first frame logs. "(empty)" stands for an empty line.
config=Data/SFSE/Plugins/QAV/Config_QAV.txt
cp $config example.txt
while IFS='|' read -r line text; do
  [ "$text" = '(empty)' ] && text=''
  awk -v n="$line" -v text="$text" 'FNR == n { print text "\r"; next } { print }' example.txt > $config
  echo "line $line set to '$text':"
  printf 'frame\n' | qav-sim | awk '/Reading from Config successfully/ { on = 1; next } on && /\|  $/ { exit } on'
done <<'END'
1|(empty)
2|x
3|2
4|200000
5|yes
6|x
8|x
9|(empty)
11|x
26|x
27|(empty)
30|x
END
