#!/usr/bin/env bash
# Fails on any C++ file of src/, tests/, tools/ or bench/ that clang-format (.clang-format) would
# change, and lists them.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    reformat them in place
set -euo pipefail
cd "$(dirname "$0")/.."
formatter="${CLANG_FORMAT:-clang-format}"
command -v "$formatter" >/dev/null || { echo "$formatter is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
mapfile -t files < <(git ls-files 'src/*' 'tests/*' 'tools/*' 'bench/*' | grep -E '\.(c|cc|cpp|h|hpp|inl)$')
if [[ "${1:-}" == --fix ]]; then
  # twice: a few layouts settle only on the second pass
  for _ in 1 2; do printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" -i; done
  exit 0
fi
bad="$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" --dry-run -Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)"
if [[ -n "$bad" ]]; then
  echo "$bad"
  echo "$(wc -l <<<"$bad") file(s) not formatted: run scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
