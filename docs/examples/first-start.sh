# A fresh installation: no look has been saved yet.
qav-sim <<'END'
frame
press Select player
slide Cheeks 55
frame 160
press Safe 1
press Select player
END
