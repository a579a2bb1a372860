# 'qav-config language --check' on the example's language.txt, and on a translation begun
# from it: line 1 translated, line 3 left empty, line 20 removed by mistake. Of the lines
# that differ from the defaults, the first five show.
language=Data/SFSE/Plugins/QAV/language.txt
shorter() { awk '/differ from the defaults$/ { listing = 1 } listing && /^  line / && ++listed > 5 { cut++; next }
  { print } END { if (cut) print "  (" cut " more lines)" }'; }
qav-config language --check $language; echo "(exit status $?)"
echo
sed -e '1s/.*/Spiel anhalten\r/' -e '3s/.*/\r/' -e 20d $language > translation.txt
qav-config language --check translation.txt | shorter; echo "(exit status ${PIPESTATUS[0]})"
