#!/usr/bin/env bash
# run-fuzz.sh BUILD_DIR TARGET SECONDS [SEEDS]: runs one libFuzzer target for a bounded time.
set -euo pipefail
dir=$1; name=$2; secs=$3; seeds=${4:-}
exe=$(find "$dir" -type f -name "$name" -perm -u+x | head -n 1)
if [ -z "$exe" ]; then echo "fuzz target $name not built in $dir" >&2; exit 1; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=("$work")
[ -n "$seeds" ] && [ -d "$seeds" ] && args+=("$seeds")
cd "$work"
"$exe" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=25 -print_final_stats=1 "${args[@]}"
