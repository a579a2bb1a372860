# A morph name so long that its console line would pass the 511 bytes the game takes: line
# 10 of the example configuration (the morph of "Wide jaw") made 500 bytes long. The
# start-up lines are left out, and the run of Js shows as JJJ...JJJ.
config=Data/SFSE/Plugins/QAV/Config_QAV.txt
morph="$(printf 'J%.0s' $(seq 500)) "
awk -v morph="$morph" 'FNR == 10 { print morph "\r"; next } { print }' $config > edited.txt
mv edited.txt $config
qav-sim <<'END' | sed -n '/^> press Wide jaw/,$p' | sed -E 's/J{40,}/JJJ...JJJ/'
frame
press Wide jaw
press Narrow chin
END
