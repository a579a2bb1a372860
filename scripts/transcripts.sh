#!/usr/bin/env bash
# Records what the built programs print for a fixed set of inputs, one file per input, so
# that a change meant to keep behaviour byte for byte can be held to it:
#   scripts/transcripts.sh record DIR [BUILD]   writes the set into DIR (BUILD: default build/)
#   scripts/transcripts.sh compare OLD NEW      diffs two recorded sets; exit 1 when they differ
# The set: the demo played by qav-sim on a fresh copy of the example game, `check` on every
# configuration seed of the fuzz corpus and on the example configuration (alone and with each
# language file), `language --check` on every language seed and language file, `template`
# and `language`. Each file holds the output, standard error after it and the exit status.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
  sed -n '2,6p' "$0" >&2
  exit 2
}

# Runs a command and writes its standard output, standard error and status into one file.
record_one() {
  local file="$1"
  shift
  local status=0
  "$@" >"$file.out" 2>"$file.err" || status=$?
  { cat "$file.out"; echo "--- stderr"; cat "$file.err"; echo "--- exit $status"; } >"$file"
  rm -f "$file.out" "$file.err"
}

record() {
  local out="$1" build="${2:-$root/build}"
  [ -x "$build/qav-config" ] && [ -x "$build/qav-sim" ] || { echo "transcripts: build $build first" >&2; exit 2; }
  build="$(cd "$build" && pwd)"
  rm -rf "$out"
  mkdir -p "$out"
  out="$(cd "$out" && pwd)"
  local config="$build/qav-config" qav="$root/examples/game/Data/SFSE/Plugins/QAV"
  local game
  game="$(mktemp -d)"
  cp -r "$root/examples/game/." "$game"
  # Paths relative to the repository, so that two sets recorded from different trees compare.
  cd "$root"
  record_one "$out/demo" "$build/qav-sim" --plugin "$build/QAV.so" --game "$game" examples/demo.qav
  rm -rf "$game"
  for seed in fuzz/corpus/config/*; do
    record_one "$out/check-seed-$(basename "$seed")" "$config" check "$seed"
  done
  record_one "$out/check-example" "$config" check "${qav#"$root/"}/Config_QAV.txt"
  for language in "${qav#"$root/"}/language.txt" "${qav#"$root/"}"/languages/*/language.txt; do
    local name
    name="$(basename "$(dirname "$language")")"
    record_one "$out/check-with-$name" "$config" check "${qav#"$root/"}/Config_QAV.txt" --language "$language"
    record_one "$out/language-check-$name" "$config" language --check "$language"
  done
  for seed in fuzz/corpus/language/*; do
    record_one "$out/language-check-seed-$(basename "$seed")" "$config" language --check "$seed"
  done
  record_one "$out/template" "$config" template
  record_one "$out/language" "$config" language
  echo "transcripts: $(find "$out" -type f | wc -l) transcripts in $out"
}

case "${1:-}" in
record)
  [ $# -ge 2 ] || usage
  record "$2" "${3:-}"
  ;;
compare)
  [ $# -eq 3 ] || usage
  if diff -r "$2" "$3"; then
    echo "transcripts: $2 and $3 are identical"
  else
    exit 1
  fi
  ;;
*) usage ;;
esac
