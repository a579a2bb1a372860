# Named looks: Cheeks kept as "Mine", the blocks of Cheeks and Brow height then swapped by an
# author's new version; the look still goes to Cheeks. Then the load taken back, and the look
# sent again. Of 'panel' only the sliders Cheeks and Brow height are kept; a command shows
# at most three log lines. Then every line sent for Cheeks, and the look file's first lines.
config=Data/SFSE/Plugins/QAV/Config_QAV.txt
awk 'FNR == NR { line[FNR] = $0; next } FNR >= 27 && FNR <= 29 { print line[FNR + 4]; next }
     FNR >= 31 && FNR <= 33 { print line[FNR - 4]; next } { print }' "$config" "$config" > Config_new.txt
sim() { qav-sim | tee run.txt | awk -v keep='Cheeks = |Brow height = ' -v most=3 -f "$examples/brief.awk"; }
sim <<'END'
frame
slide Cheeks 55
type lookSave Mine
frame
slide Cheeks 20
frame 160
config Config_new.txt
type initial
frame
type lookLoad mine
frame
panel
type lookUndo
frame
panel
type lookApply
frame
type lookLoad mine?
frame
END
echo "Sent for Cheeks: $(sed -n 's/^  console > ApplyChargenMorph \(CheekBones .*\)/\1/p' run.txt | paste -sd, | sed 's/,/, /g')"
echo "Looks/Mine.txt:"
tr -d '\r' < Data/SFSE/Plugins/QAV/Looks/Mine.txt | head -8
