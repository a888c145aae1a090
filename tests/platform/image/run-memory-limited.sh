#!/usr/bin/env bash
# run-memory-limited.sh SANITIZED TEST_EXE [ARGS...]: runs a test executable under a memory limit.
# Plain builds get an address-space limit of 2 GB; sanitized builds, whose shadow memory needs
# terabytes of address space, get the sanitizer's own cap on any single allocation instead.
set -euo pipefail
sanitized=$1
shift
case "$sanitized" in
  ON|on|1|TRUE|true)
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=1000"
    ;;
  *)
    ulimit -v 2000000
    ;;
esac
exec "$@"
