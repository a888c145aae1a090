#!/usr/bin/env bash
# fuzz-image-long.sh [BUILD_DIR] [SECONDS]: the long run of fuzz_image_load, on demand (CI keeps
# its bounded run). First every fixture of the image tests runs once through the target, with the
# format byte its extension names; then the target runs SECONDS (600) seeded with those fixtures.
# Fails on any crash, out-of-memory report or timeout, and keeps the input that caused it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(cd "${1:-$root/build/test}" && pwd)
secs=${2:-600}
exe=$(find "$dir" -type f -name fuzz_image_load -perm -u+x | head -n 1)
if [ -z "$exe" ]; then echo "fuzz_image_load not built in $dir" >&2; exit 1; fi
fixtures=$root/tests/platform/image/fixtures
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
for f in "$fixtures"/*; do
  case "${f##*.}" in
    bmp) code=1 ;; gif) code=2 ;; jpg) code=3 ;; png) code=4 ;; ico) code=5 ;; tif) code=6 ;;
    tga) code=7 ;; pcx) code=8 ;; wmf|emf) code=9 ;; jp2) code=10 ;; mng) code=11 ;; *) continue ;;
  esac
  { printf "\\x$(printf %02x "$code")"; cat "$f"; } > "$seeds/$(basename "$f")"
done
# Findings (crash-*, oom-*, timeout-* inputs) and the one-by-one log are kept in fuzz-findings/.
findings=$dir/fuzz-findings
mkdir -p "$findings"
log=$findings/one-by-one.log
if ! "$exe" -rss_limit_mb=2048 -timeout=25 "$seeds"/*.* > "$log" 2>&1 || grep -q 'out-of-memory' "$log"; then
  cat "$log" >&2
  echo "fuzz-image-long: a fixture failed when run on its own" >&2
  exit 1
fi
echo "fuzz-image-long: $(ls "$seeds" | wc -l) fixtures ran one by one, clean"
corpus=$(mktemp -d)
trap 'rm -rf "$seeds" "$corpus"' EXIT
cd "$corpus"
"$exe" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=25 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" "$seeds"
