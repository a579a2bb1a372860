#!/usr/bin/env bash
# The shipped translations. Each one:
# - holds only characters the game can draw: its console host draws with the default font,
#   which has U+0020 to U+00FF and shows '?' for every other character;
# - keeps the shape that the joined log lines rely on: a text the English one starts with
#   ", " starts so too, one that ends in a blank ends in one, and "Selected:" is as long as
#   "Loaded Preset: " so that the two names under them line up;
# - passes 'qav-config language --check' with nothing to report but the lines it translates,
#   also against the example configuration;
# - plays the demo headless with no widget sharing an ID or having an empty one (the session
#   fails on either), its panel in the translation's words.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build.sh native QAV qav-sim qav-config >/dev/null
. scripts/lib/languages.sh
english=examples/game/Data/SFSE/Plugins/QAV/language.txt
config=examples/game/Data/SFSE/Plugins/QAV/Config_QAV.txt
out=build/languages
rm -rf "$out"; mkdir -p "$out"

codes=($(translations))
[ ${#codes[@]} -ge 5 ] || { echo "expected the five translations in $language_folder, found: ${codes[*]}"; exit 1; }
failed=0
for code in "${codes[@]}"; do
  file="$(translation_file "$code")"
  # Characters and shape, line by line against the English file.
  if ! perl -CS -Mutf8 -e '
    use Encode qw(decode FB_CROAK);
    my ($file, $english) = @ARGV;
    sub lines { open(my $f, "<:raw", $_[0]) or die "$_[0]: $!\n"; local $/; my $all = <$f>;
      $all = eval { decode("UTF-8", $all, FB_CROAK) } // die "$_[0]: not UTF-8\n"; split /\r?\n/, $all, -1 }
    my @text = lines($file); my @english = lines($english); my $bad = 0;
    pop @text if @text && $text[-1] eq "";
    sub fault { print "$file: line $_[0]: $_[1]\n"; $bad = 1 }
    fault(scalar(@text), "the file has " . scalar(@text) . " lines, not 113") if @text != 113;
    for my $n (1 .. 113) {
      my ($t, $e) = ($text[$n - 1] // "", $english[$n - 1]);
      while ($t =~ /([^\x{20}-\x{7E}\x{A0}-\x{FF}])/g) {
        my $c = $1;
        fault($n, sprintf("character %d is %s (U+%04X): the game draws only U+0020 to U+00FF and shows \"?\" for it; write straight quotes, \"...\" and \"oe\" instead of typographic ones, the ellipsis and the ligature",
          pos($t), ord($c) < 0x20 || (ord($c) >= 0x7F && ord($c) < 0xA0) ? "a control character" : "\"$c\"", ord $c));
      }
      fault($n, "\"$t\" must start with \", \" as \"$e\" does: it follows a text on the same log line") if ($e =~ /^, /) != ($t =~ /^, /);
      fault($n, "\"$t\" must end in a blank as \"$e\" does: a value follows it on the same log line") if ($e =~ / $/) != ($t =~ / $/);
    }
    my ($selected, $loaded) = @text[26, 27];
    fault(28, "\"$loaded\" must end in exactly one blank") unless defined $loaded && $loaded =~ /\S $/;
    fault(27, "\"$selected\" must be as long as line 28 (" . length($loaded) . " characters), blanks at its end included, so that the names after them line up")
      if defined $loaded && length($selected) != length($loaded);
    exit $bad;' "$file" "$english"; then
    failed=1
  fi
  # The authoring tool: nothing to report but the translated lines.
  status=0
  report="$(build/qav-config language --check "$file")" || status=$?
  if [ "$status" != 0 ] || ! grep -q ': 113 lines, complete$' <<<"${report%%$'\n'*}" ||
      ! sed -n 2p <<<"$report" | grep -q 'differ from the defaults$'; then
    echo "$report" | head -12; echo "$file: language --check exited with $status or reports more than the translated lines"; failed=1
  fi
  report="$(build/qav-config check "$config" --language "$file")" || { echo "$report"; failed=1; }
  grep -q ': clean, 0 faults, 0 warnings$' <<<"${report%%$'\n'*}" || { echo "$report" | head -20; echo "$file: check against the example configuration is not clean"; failed=1; }
  # The demo in this language: the preset buttons by their translated texts.
  game="$out/$code-game"
  cp -r examples/game "$game"
  cp "$file" "$game/Data/SFSE/Plugins/QAV/language.txt"
  translated_demo "$code" > "$out/$code-demo.qav"
  if ! build/qav-sim --game "$game" "$out/$code-demo.qav" > "$out/$code-demo.txt" 2>&1; then
    grep -m5 '^error' "$out/$code-demo.txt" || tail -5 "$out/$code-demo.txt"
    echo "$file: the demo failed in this language (transcript in $out/$code-demo.txt)"; failed=1
  fi
  heading="$(sed -n '16{s/\r$//;p}' "$file")"
  grep -qxF "$heading" "$out/$code-demo.txt" || { echo "$file: the demo's panel does not show \"$heading\""; failed=1; }
done
[ "$failed" = 0 ] || exit 1
echo "translations: ${codes[*]}: U+0020 to U+00FF only, shaped as the English lines, clean for qav-config, the demo played in each"
