#!/usr/bin/env bash
# The desktop window: qav-sim --gui under a virtual X server with software OpenGL,
# driven by the bundled script. Its transcript must equal the headless run's, and
# its last frame, saved as build/desktop/screenshot.png, must show every section.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native
out=build/desktop
rm -rf "$out"; mkdir -p "$out"
cp -r examples/game "$out/gui-game"
cp -r examples/game "$out/headless-game"

width=1280 height=900
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  build/qav-sim --gui --frames 3 --screenshot "$out/screenshot.png" --game "$out/gui-game" examples/demo.qav \
  > "$out/gui.txt"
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
echo "desktop window: $size screenshot at $out/screenshot.png, buttons cover $buttons of it; transcript identical to headless"
