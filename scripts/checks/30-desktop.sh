#!/usr/bin/env bash
# The desktop window: qav-sim --gui under a virtual X server with software OpenGL,
# driven by the bundled script. Its transcript must equal the headless run's, and
# its last frame, saved as build/desktop/screenshot.png, must show every section.
# Its panel, cropped from that frame, is the user guide's picture docs/panel.png: a picture
# that no longer matches fails, and QAV_UPDATE_EXAMPLES=1 writes the new one, as it does
# for the guides' quoted examples.
# Then the same with a language file that is empty or cut to 10 lines, whose missing
# lines leave labels empty: the window must draw, press and type as headless.
# Last, the demo in each shipped translation: as headless, and with every button row
# on one line at the window's default size (the window names a row wider than its pane, and
# language --check measures it alike).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native
out=build/desktop
rm -rf "$out"; mkdir -p "$out"
cp -r examples/game "$out/gui-game"
cp -r examples/game "$out/headless-game"

width=1280 height=900
window() {  # runs qav-sim --gui with the arguments given
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 ${width}x${height}x24" build/qav-sim --gui --frames 3 "$@"
}
window --screenshot "$out/screenshot.png" --game "$out/gui-game" examples/demo.qav > "$out/gui.txt" 2> "$out/gui-notes.txt"
build/qav-sim --game "$out/headless-game" examples/demo.qav > "$out/headless.txt"
if ! diff "$out/headless.txt" "$out/gui.txt" > "$out/transcript.diff"; then
  head -40 "$out/transcript.diff"
  echo "the window played the script differently from the headless host"
  exit 1
fi
grep -q "Config conversion successfully" "$out/gui.txt"

size="$(identify -format '%wx%h' "$out/screenshot.png")"
if [ "$size" != "${width}x${height}" ]; then
  echo "screenshot is $size, expected ${width}x${height}"; exit 1
fi
# Each region must hold something drawn, not one flat colour: the controls and
# companion rows, the colour rows and sliders, the minilog, the presets, the game pane.
regions=(
  "controls:780x90+0+20"
  "colours and sliders:470x330+0+140"
  "minilog:300x450+495+150"
  "presets:300x110+495+770"
  "game pane:440x860+830+30"
)
for region in "${regions[@]}"; do
  name="${region%%:*}" geometry="${region#*:}"
  spread="$(convert "$out/screenshot.png" -crop "$geometry" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:)"
  if ! awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }'; then
    echo "the $name ($geometry) of the screenshot looks blank (spread $spread)"; exit 1
  fi
done
# The panel's forty-odd buttons fill a few percent of the window in the button colour.
buttons="$(convert "$out/screenshot.png" -fuzz 6% -fill white -opaque '#24466e' -fill black +opaque white -format '%[fx:mean]' info:)"
if ! awk -v b="$buttons" 'BEGIN { exit !(b > 0.02) }'; then
  echo "the screenshot shows hardly any buttons (share of button colour: $buttons)"; exit 1
fi

# The user guide's picture: the panel, without the simulator's game pane beside it.
picture=docs/panel.png
convert "$out/screenshot.png" -crop 819x${height}+0+0 +repage "$out/panel.png"
if [ "${QAV_UPDATE_EXAMPLES:-0}" = 1 ]; then
  cp "$out/panel.png" "$picture"
else
  differing="$(compare -metric AE -fuzz 10% "$out/panel.png" "$picture" null: 2>&1)" || true
  if ! awk -v d="$differing" 'BEGIN { exit !(d + 0 == d && d < 819 * 900 / 200) }'; then
    echo "the panel no longer looks as $picture shows it ($differing pixels differ): look at $out/panel.png," \
      "and if it is right, QAV_UPDATE_EXAMPLES=1 bash $0 takes it into the guide"
    exit 1
  fi
fi

printf 'frame\npanel\npress 1:\ntype hello\nframe\n' > "$out/empty-labels.qav"
for lines in 0 10; do
  for side in gui headless; do
    cp -r examples/game "$out/language-$lines-$side"
    head -n "$lines" examples/game/Data/SFSE/Plugins/QAV/language.txt \
      > "$out/language-$lines-$side/Data/SFSE/Plugins/QAV/language.txt"
  done
  if ! window --game "$out/language-$lines-gui" "$out/empty-labels.qav" > "$out/language-$lines-gui.txt" 2>&1; then
    tail -20 "$out/language-$lines-gui.txt"
    echo "the window failed on a language file of $lines lines"
    exit 1
  fi
  build/qav-sim --game "$out/language-$lines-headless" "$out/empty-labels.qav" > "$out/language-$lines-headless.txt"
  if ! diff "$out/language-$lines-headless.txt" "$out/language-$lines-gui.txt" > "$out/language-$lines.diff"; then
    head -40 "$out/language-$lines.diff"
    echo "with a language file of $lines lines the window played the script differently from the headless host"
    exit 1
  fi
done

. scripts/lib/languages.sh
row_notes() {  # $1 the window's standard error: the rows it names as wider than their pane
  if grep '^note: the button row' "$1"; then
    echo "$2: a button row does not fit on one line in the window at its default size; shorten its texts"
    exit 1
  fi
}
row_notes "$out/gui-notes.txt" "English"
# The measure itself: a save button too wide for the presets' pane is named.
cp -r examples/game "$out/wide-row"
sed -i '10s/.*/Save the current look to slot 1\r/' "$out/wide-row/Data/SFSE/Plugins/QAV/language.txt"
printf 'frame\n' > "$out/one-frame.qav"
window --game "$out/wide-row" "$out/one-frame.qav" > /dev/null 2> "$out/wide-row-notes.txt"
grep -q '^note: the button row "Save the current look to slot 1", "Safe 2", "Safe 3" needs [0-9]* pixels and its pane has [0-9]*: it wraps' \
  "$out/wide-row-notes.txt" || { cat "$out/wide-row-notes.txt"; echo "the window did not name a button row wider than its pane"; exit 1; }
# The checker measures without a window, as the window does: language --check gives the same figures.
figures="$(grep -o 'needs [0-9]* pixels and its pane has [0-9]*' "$out/wide-row-notes.txt")"
build/qav-config language --check "$out/wide-row/Data/SFSE/Plugins/QAV/language.txt" | grep -qF "$figures" ||
  { build/qav-config language --check "$out/wide-row/Data/SFSE/Plugins/QAV/language.txt"; echo "language --check does not measure the row as the window does ($figures)"; exit 1; }
for code in $(translations); do
  for side in gui headless; do
    cp -r examples/game "$out/$code-$side"
    cp "$(translation_file "$code")" "$out/$code-$side/Data/SFSE/Plugins/QAV/language.txt"
  done
  translated_demo "$code" > "$out/$code-demo.qav"
  window --screenshot "$out/$code.png" --game "$out/$code-gui" "$out/$code-demo.qav" > "$out/$code-gui.txt" 2> "$out/$code-notes.txt" ||
    { tail -20 "$out/$code-gui.txt" "$out/$code-notes.txt"; echo "the window failed in the translation $code"; exit 1; }
  build/qav-sim --game "$out/$code-headless" "$out/$code-demo.qav" > "$out/$code-headless.txt"
  if ! diff "$out/$code-headless.txt" "$out/$code-gui.txt" > "$out/$code.diff"; then
    head -40 "$out/$code.diff"
    echo "in the translation $code the window played the demo differently from the headless host"
    exit 1
  fi
  row_notes "$out/$code-notes.txt" "$code"
done

echo "desktop window: $size screenshot at $out/screenshot.png, buttons cover $buttons of it; transcript identical to headless, also with a language file of 0 and of 10 lines; the demo in $(translations | tr '\n' ' ')with every button row on one line"
