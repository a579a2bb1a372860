# When a look is saved, and what "Loaded Preset: " shows, on the example configuration.
# Of 'panel' only the slider Cheeks and the preset line are kept.
sim() { qav-sim | awk -v keep='Cheeks = |Loaded Preset' -f "$examples/brief.awk"; }
sim <<'END'
frame
slide Cheeks 55
frame 158
frame
press Wide jaw
press Safe 1
frame
panel
slide Cheeks 60
frame
panel
press Load 1
frame
panel
press Wide jaw
frame
panel
press Reset all morphs
frame
panel
close
END
echo "Save_QAV.txt holds Cheeks (line 1) $(sed -n 1p Data/SFSE/Plugins/QAV/Save_QAV.txt | tr -d "\r") and Wide jaw (line 101) $(sed -n 101p Data/SFSE/Plugins/QAV/Save_QAV.txt | tr -d "\r")"
