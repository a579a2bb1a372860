# A qav-sim transcript cut short for the guides: the first command's start-up lines, each
# "Command executed:" line with the command logged after it, and the console lines are
# left out, the console lines counted. Of 'panel' only the lines that match the pattern in
# the variable keep (default: none). With the variable most set, a command shows at most
# that many log lines, the rest counted. qav-sim's own notes and errors stay.
function flush() {
  if (logged > most && most) print "  log     | (" logged - most " more lines)"
  if (sent) print "  console > (" sent " line" (sent > 1 ? "s" : "") ")"
  sent = 0; logged = 0
}
/^> / { flush(); commands++; print $0 (commands == 1 ? "   (start-up lines left out)" : ""); next }
commands == 1 { next }
/^  log     \| Command executed:$/ { command = 1; next }
command { command = 0; next }
/^  console > / { sent++; next }
/^  log     \|/ { if (++logged <= most || !most) print; next }
/^qav-sim/ || /^error:/ { print; next }
keep != "" && $0 ~ keep { print }
END { flush() }
