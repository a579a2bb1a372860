#!/usr/bin/env bash
# Typing at qav-sim's prompt works as a script does: the same commands, typed at a terminal
# (a pseudo-terminal from script(1), so that the line editor runs) and piped in, give the
# same log and console lines, letters outside ASCII included, also where no locale is set.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native QAV qav-sim >/dev/null
out=build/prompt
rm -rf "$out"; mkdir -p "$out"
commands=$'frame\npress Spieler wählen\ntype café\nslide Cheeks 55\nquit\n'
news() { tr -d '\r' | grep -aE '^  (log|console)'; }
failed=0
for locale in "LANG=C.UTF-8" "LANG=" ; do
  for how in piped typed; do
    game="$out/$how-game"
    rm -rf "$game"; cp -r examples/game "$game"
    cp examples/game/Data/SFSE/Plugins/QAV/languages/de/language.txt "$game/Data/SFSE/Plugins/QAV/language.txt"
    if [ "$how" = piped ]; then
      printf '%s' "$commands" | env -u LC_ALL "$locale" build/qav-sim --game "$game" - | news > "$out/$how.txt" || true
    else
      printf '%s' "$commands" | env -u LC_ALL "$locale" script -qec "build/qav-sim --game $game" /dev/null | news > "$out/$how.txt" || true
    fi
  done
  grep -qF '  console > café' "$out/piped.txt" || { cat "$out/piped.txt"; echo "the piped commands did not type café"; exit 1; }
  if ! diff -u --label "piped ($locale)" --label "typed at the prompt ($locale)" "$out/piped.txt" "$out/typed.txt"; then
    failed=1
  fi
done
[ "$failed" = 0 ] || { echo "prompt: typed commands did other than the same commands piped in"; exit 1; }
echo "prompt: typed commands, letters outside ASCII included, do what they do piped in, with and without a locale"
