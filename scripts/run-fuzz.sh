#!/usr/bin/env bash
# run-fuzz.sh TARGET SECONDS [SEEDS...]: runs one libFuzzer executable for a bounded time.
set -euo pipefail
exe=$1; secs=$2; shift 2
if [ ! -x "$exe" ]; then echo "fuzz target $exe not built" >&2; exit 1; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=("$work")
for seeds in "$@"; do
  if [ -d "$seeds" ]; then args+=("$seeds"); fi
done
cd "$work"
"$exe" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=25 -print_final_stats=1 "${args[@]}"
