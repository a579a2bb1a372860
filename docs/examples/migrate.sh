# A player's folder moved by QAV at its start, then migrate as an author might run it: with
# the old configuration named, it is refused; without it, nothing moves. Then a folder still
# at the old configuration, moved by migrate. The backup folder's name shows as Backup_<date>.
folder=Data/SFSE/Plugins/QAV
cp $folder/Config_QAV.txt Config_old.txt
awk 'FNR == NR { line[FNR] = $0; next } FNR >= 27 && FNR <= 29 { print line[FNR + 4]; next }
     FNR >= 31 && FNR <= 33 { print line[FNR - 4]; next } { print }' Config_old.txt Config_old.txt > Config_new.txt
migrate() {
  echo "\$ qav-config migrate $*"
  qav-config migrate "$@" | sed 's/Backup_[0-9_-]*/Backup_<date>/g'
  echo "(exit status ${PIPESTATUS[0]})"
}
printf 'frame\nslide Cheeks 55\nframe 160\nconfig Config_new.txt\ntype initial\nframe\n' | qav-sim > /dev/null
migrate Config_old.txt Config_new.txt . --apply
migrate Config_new.txt .
cp Config_old.txt $folder/Config_QAV.txt
printf 'frame\n' | qav-sim > /dev/null  # QAV moves the looks back to the old configuration
migrate Config_new.txt . --apply
echo "Save_QAV.txt holds Brow height (line 1) $(sed -n 1p $folder/Save_QAV.txt | tr -d "\r") and Cheeks (line 2) $(sed -n 2p $folder/Save_QAV.txt | tr -d "\r")"
