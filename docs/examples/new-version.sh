# A new version of the example configuration swaps the blocks of Cheeks and Brow height.
# The author checks it against the old one; a player's stored look then follows its morphs.
# The backup folder's name (the date and time) shows as Backup_<date>.
config=Data/SFSE/Plugins/QAV/Config_QAV.txt
awk 'FNR == NR { line[FNR] = $0; next } FNR >= 27 && FNR <= 29 { print line[FNR + 4]; next }
     FNR >= 31 && FNR <= 33 { print line[FNR - 4]; next } { print }' "$config" "$config" > Config_new.txt
qav-config check Config_new.txt --against "$config" | sed -n '/^Against/,$p'
sim() { qav-sim | awk -v keep='Cheeks = |Brow height = ' -f "$examples/brief.awk" | sed 's/Backup_[0-9_-]*/Backup_<date>/'; }
sim <<'END'
frame
slide Cheeks 55
frame 160
press Safe 1
config Config_new.txt
type initial
frame
panel
press Load 1
END
echo "Save_QAV.txt holds Brow height (line 1) $(sed -n 1p Data/SFSE/Plugins/QAV/Save_QAV.txt | tr -d "\r") and Cheeks (line 2) $(sed -n 2p Data/SFSE/Plugins/QAV/Save_QAV.txt | tr -d "\r")"
echo "The backup's Save_QAV.txt holds Cheeks (line 1) $(sed -n 1p Data/SFSE/Plugins/QAV/Backup_*/Save_QAV.txt | tr -d "\r")"
