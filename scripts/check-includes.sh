#!/usr/bin/env bash
# Compiles every source file of the libraries on its own (syntax only), so a file that uses a name
# whose header it does not include fails even where a unity batch neighbour brings the header in.
#   scripts/check-includes.sh BUILD_DIR [FILE... | --shard K/N]
# BUILD_DIR is a configured build tree (its compile_commands.json gives the include paths and
# definitions). Without files, every .cpp under src/ is checked; --shard K/N checks every Nth of
# them from the Kth. Jobs: KV_CHECK_JOBS (default: nproc).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: check-includes.sh BUILD_DIR [FILE... | --shard K/N]}"
shift
commands="$build/compile_commands.json"
[[ -f "$commands" ]] || { echo "no $commands: configure the build tree first" >&2; exit 2; }
compiler="${CXX:-clang++}"
command -v "$compiler" >/dev/null || compiler=c++
flags="$(python3 - "$commands" <<'PY'
import json, shlex, sys
seen, out = set(), []
for entry in json.load(open(sys.argv[1])):
    args = entry.get("arguments") or shlex.split(entry["command"])
    i = 0
    while i < len(args):
        a = args[i]
        if a in ("-I", "-isystem") and i + 1 < len(args):
            flag = [a, args[i + 1]]
            i += 1
        elif a.startswith(("-I", "-isystem", "-D")):
            flag = [a]
        else:
            i += 1
            continue
        key = " ".join(flag)
        if key not in seen:
            seen.add(key)
            out.extend(flag)
        i += 1
print("\n".join(out))
PY
)"
mapfile -t flagList <<<"$flags"
if [[ "${1:-}" == --shard ]]; then
  [[ "${2:-}" =~ ^([0-9]+)/([0-9]+)$ ]] || { echo "--shard takes K/N" >&2; exit 2; }
  mapfile -t files < <(cd "$root" && find src -name '*.cpp' | LC_ALL=C sort |
    awk -v k="${BASH_REMATCH[1]}" -v n="${BASH_REMATCH[2]}" '(NR - 1) % n == k - 1')
elif [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(cd "$root" && find src -name '*.cpp' | LC_ALL=C sort)
fi
export compiler root
# One flag file per run: the shards run at the same time.
flagFile="$(mktemp "$build/check-includes.XXXXXX.flags")"
trap 'rm -f "$flagFile"' EXIT
printf '%s\0' "${flagList[@]}" >"$flagFile"
export flagFile
check() {
  mapfile -d '' -t f <"$flagFile"
  if ! out="$(cd "$root" && "$compiler" -std=c++20 -fsyntax-only -w "${f[@]}" "$1" 2>&1)"; then
    printf 'FAILED %s\n%s\n' "$1" "$(grep -m3 'error' <<<"$out")"
    return 1
  fi
}
export -f check
jobs="${KV_CHECK_JOBS:-$(nproc)}"
if printf '%s\0' "${files[@]}" | xargs -0 -n1 -P "$jobs" bash -c 'check "$0"'; then
  echo "${#files[@]} files compile on their own"
else
  echo "some files do not compile on their own (see above)" >&2
  exit 1
fi
