#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Times quorvane-names over a whole font library, side by side in one run
# with loops of the tools one would otherwise script: bare spot, FreeType's
# `ftdump -n` (freetype2-demos) and fontTools' `ttx -t name` (fonttools).
# Tools that are not installed are left out. Uses hyperfine when installed,
# otherwise the median of a few runs timed by bash; peak memory comes from
# /usr/bin/time when installed.
#
# Usage: tools/bench/library-bench.sh [FOLDER] [QUORVANE-NAMES]
#   FOLDER          the library (default /usr/share/fonts), given as one folder
#   QUORVANE-NAMES  the program to time (default build/bin/quorvane-names)
# Environment: RUNS (default 5) runs of each command, TTX_RUNS (default 1).
set -euo pipefail

folder=${1:-/usr/share/fonts}
names=${2:-build/bin/quorvane-names}
spot=/usr/libexec/afdko/spot
runs=${RUNS:-5}

[ -d "$folder" ] || { echo "library-bench: $folder: not a folder" >&2; exit 2; }
[ -x "$names" ] || { echo "library-bench: $names: not built (cmake --build build)" >&2; exit 2; }
[ -x "$spot" ] || { echo "library-bench: $spot: missing (install the afdko-bin package)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same files the folder walk reads, NUL-separated so any name survives.
find "$folder" -type f \( -iname '*.ttf' -o -iname '*.otf' -o -iname '*.ttc' -o -iname '*.otc' \) -print0 \
  | sort -z > "$work/files"
count=$(tr -cd '\0' < "$work/files" | wc -c)
echo "library-bench: $count font files under $folder; $(nproc) processors"

loop() { # loop COMMAND...: runs COMMAND FILE for every file, output discarded
  printf 'while IFS= read -r -d "" f; do %s "$f" >/dev/null 2>&1 || true; done < %q' "$*" "$work/files"
}

names_abs=$(readlink -f "$names")
declare -a labels=(
  "bare spot loop"
  "quorvane-names FOLDER"
  "quorvane-names --jobs 1 FOLDER"
  "quorvane-names --json FOLDER"
)
declare -a commands=(
  "$(loop "$spot" -t name=3)"
  "$(printf '%q %q >/dev/null 2>&1 || true' "$names_abs" "$folder")"
  "$(printf '%q --jobs 1 %q >/dev/null 2>&1 || true' "$names_abs" "$folder")"
  "$(printf '%q --json %q >/dev/null 2>&1 || true' "$names_abs" "$folder")"
)
if command -v ftdump >/dev/null; then
  labels+=("ftdump -n loop"); commands+=("$(loop ftdump -n)")
fi
# ttx takes a hundred times as long as the others: it is timed once, after
# them, and only when TTX_RUNS is not 0.
ttx_runs=${TTX_RUNS:-1}

if command -v hyperfine >/dev/null; then
  args=()
  for i in "${!labels[@]}"; do args+=(-n "${labels[$i]}" "${commands[$i]}"); done
  hyperfine --shell=bash --warmup 1 --runs "$runs" --style basic --export-markdown "$work/table.md" "${args[@]}" >&2
  cat "$work/table.md"
  if [ "$ttx_runs" != 0 ] && command -v ttx >/dev/null; then
    hyperfine --shell=bash --runs "$ttx_runs" --style basic --export-markdown "$work/ttx.md" \
      -n "ttx -t name loop" "$(loop ttx -q -t name -o -)" >&2
    tail -n +3 "$work/ttx.md"
  fi
else
  for i in "${!labels[@]}"; do
    times=()
    for _ in $(seq "$runs"); do
      start=$(date +%s.%N)
      bash -c "${commands[$i]}"
      end=$(date +%s.%N)
      times+=("$(echo "$end - $start" | bc)")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
    printf '%-32s median %.3f s over %d runs\n' "${labels[$i]}" "$median" "$runs"
  done
fi

if [ -x /usr/bin/time ]; then
  for form in "" "--json"; do
    peak=$(/usr/bin/time -f '%M' "$names_abs" $form "$folder" 2>&1 >/dev/null | tail -1)
    echo "peak resident size of quorvane-names ${form:-(text)} FOLDER: $(( peak / 1024 )) MiB"
  done
fi
