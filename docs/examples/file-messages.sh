# The file messages of the minilog, each made the way it comes in play.
folder=Data/SFSE/Plugins/QAV
sim() { qav-sim | awk -v keep='Loaded Preset|Cheeks = |Brow height = ' -f "$examples/brief.awk"; }
# Each session starts from the example's files alone.
fresh() { echo; echo "## $1"; rm -rf $folder/Save_QAV.txt* $folder/uSave*; }

fresh 'E001: "Load 2" with no slot-2 file'
sim <<'END'
frame
slide Cheeks 55
press Load 2
frame
panel
END

fresh 'E002: the file cannot be created (here a folder holds the place of the temporary file)'
mkdir $folder/Save_QAV.txt.tmp
sim <<'END'
frame
press Wide jaw
END
rmdir $folder/Save_QAV.txt.tmp

fresh 'E006: slot 1 cannot be replaced (a folder holds its place)'
mkdir $folder/uSave1_QAV.txt
sim <<'END'
frame
press Safe 1
frame
panel
END
rmdir $folder/uSave1_QAV.txt

for damaged in 30abc 50.5; do
  fresh "E011: a damaged slot file: its first line reads $damaged, its second 40"
  printf '%s\r\n40\r\n' $damaged > $folder/uSave1_QAV.txt
  sim <<'END'
frame
slide Brow height 70
press Load 1
frame
panel
END
done

fresh 'E016: the player'"'"'s file cannot be replaced (a folder holds its place); tried again at each save and on close'
mkdir $folder/Save_QAV.txt
qav-sim <<'END' > /dev/null
frame
END
sim <<'END'
frame
press Wide jaw
slide Cheeks 55
frame 160
frame 160
close
END
rmdir $folder/Save_QAV.txt

fresh 'E017: the player'"'"'s file is damaged'
printf '40\r\n-\r\n' > $folder/Save_QAV.txt
sim <<'END'
frame
press Select player
frame
panel
END

fresh 'E018 and E019: no configuration and no language file'
mv $folder/Config_QAV.txt $folder/language.txt .
qav-sim <<'END'
frame
END
mv Config_QAV.txt language.txt $folder/

fresh 'E020 and E021: slot 1 is damaged, slots 2 and 3 do not exist'
printf 'x\r\n' > $folder/uSave1_QAV.txt
sim <<'END'
frame
press Select player
END
