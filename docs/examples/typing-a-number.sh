# What the game receives while a number is typed into a slider on the example: a line at
# every keystroke. Of the transcript only the 'edit' and its console lines are kept.
qav-sim <<'END' | awk '/^> / { shown = $0 ~ /^> edit/ } shown && !/^  log/'
frame
edit Cheeks 75
frame 160
END
