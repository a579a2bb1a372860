# A look taken out of one game folder and put into a preset slot of another, whose
# configuration has the blocks of Cheeks and Brow height swapped; "Load 2" there sends
# Cheeks' value. Of the applied import only its last line is kept; the backup folder's name
# shows as Backup_<date>.
mkdir -p other && cp -r Data other/Data
config=other/Data/SFSE/Plugins/QAV/Config_QAV.txt
awk 'FNR == NR { line[FNR] = $0; next } FNR >= 27 && FNR <= 29 { print line[FNR + 4]; next }
     FNR >= 31 && FNR <= 33 { print line[FNR - 4]; next } { print }' Data/SFSE/Plugins/QAV/Config_QAV.txt \
  Data/SFSE/Plugins/QAV/Config_QAV.txt > "$config"
printf 'frame\nslide Cheeks 55\nframe 160\n' | qav-sim > /dev/null
(cd other && printf 'frame\npress Safe 2\n' | qav-sim > /dev/null)  # slot 2 there holds a look already
run() {  # the command, and how many of its last lines to keep
  local keep="$1"; shift
  echo "\$ qav-config $*"
  qav-config "$@" | sed 's/Backup_[0-9_-]*/Backup_<date>/g' | tail -n "$keep"
  echo "(exit status ${PIPESTATUS[0]})"
}
run 9 export . player -o Mine.txt
run 99 import Mine.txt other slot2
run 1 import Mine.txt other slot2 --apply
echo "\$ qav-sim in other: press Load 2"
(cd other && printf 'frame\npress Load 2\n' | qav-sim | grep -F 'console > ApplyChargenMorph CheekBones')
