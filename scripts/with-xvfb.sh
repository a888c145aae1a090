#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs the command against a display of its own (a private Xvfb server),
# so GUI tests running side by side never share a screen, a clipboard or a focus.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; rm -f "$fifo"' EXIT
if ! read -r -t 20 num <"$fifo"; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$num"
unset WAYLAND_DISPLAY
"$@"
