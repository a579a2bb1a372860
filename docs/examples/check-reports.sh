# Each kind of report of 'qav-config check', on the example configuration and on copies of it
# with lines changed (the editor's line numbers). After the first report, the panel the
# file gives is left out, and a list of faults after the stop or of faults in the controls
# shows its first two.
example=Data/SFSE/Plugins/QAV/Config_QAV.txt
edited() {  # FILE LINE=TEXT...: the example with those lines changed, as FILE
  local file=$1; shift
  awk -v changes="$*" 'BEGIN { n = split(changes, list, " "); for (i = 1; i <= n; i++) { split(list[i], pair, "="); text[pair[1]] = pair[2] } }
    FNR in text { gsub(/_/, " ", text[FNR]); print text[FNR] "\r"; next } { print }' $example > $file
}
check() {
  echo "\$ qav-config check $*"
  qav-config check "$@" > report.txt
  local status=$?
  awk 'shown && /^The panel:/ { print "The panel: (left out)"; exit }
    /^Faults (after the stop|the plugin does not report)/ { after = 1; faults = 0 } /^$/ { if (cut) print "  (" cut " more faults)"; after = 0; cut = 0 }
    after && /^  [A-Za-z0-9-]+ at / && ++faults > 2 { cut++ } !cut { print }' shown="$shown" report.txt
  echo "(exit status $status)"
  echo
  shown=1
}

check $example
edited two-faults.txt 11=y 30=z
check two-faults.txt
edited warnings.txt 29=10x 31=Skin_tone 32=- 52=JawDepth
check warnings.txt
sed 's/ \r$/\r/' $example > trimmed.txt  # as an editor that trims trailing blanks saves it
check trimmed.txt
edited line-short.txt
sed -i 12d line-short.txt
check line-short.txt
iconv -f UTF-8 -t UTF-16 $example > utf-16.txt
check utf-16.txt
iconv -f UTF-8 -t UTF-16LE $example > utf-16-no-mark.txt
check utf-16-no-mark.txt
tr -d '\n' < $example > cr-line-ends.txt
check cr-line-ends.txt
edited long-morph.txt 28=$(printf 'M%.0s' $(seq 600))_
check long-morph.txt
check missing.txt
sed '5s/.*/Cheeks\r/' Data/SFSE/Plugins/QAV/language.txt > language.txt
check $example --language language.txt
