#!/usr/bin/env bash
# with-xvfb.sh COMMAND...: runs the command against a display of its own (a private Xvfb server),
# so GUI tests running side by side never share a screen, a clipboard or a focus.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xpid=$!
# Xvfb now and then misses the first TERM: asked again, then killed, so the test never hangs here.
stop_xvfb() {
  for signal in TERM TERM KILL; do
    kill -"$signal" "$xpid" 2>/dev/null || break
    for _ in $(seq 30); do
      kill -0 "$xpid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  wait "$xpid" 2>/dev/null || true
  rm -f "$fifo"
}
trap stop_xvfb EXIT
if ! read -r -t 20 num <"$fifo"; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$num"
unset WAYLAND_DISPLAY
# LeakSanitizer's own tracer now and then crashes as a program exits (a thread it stops is half
# gone): that "fatal error" says nothing of the program, which then runs once more. Any other
# outcome, a leak report included, stands.
log=$(mktemp)
trap 'stop_xvfb; rm -f "$log"' EXIT
rc=0
"$@" 2>"$log" || rc=$?
cat "$log" >&2
if [ "$rc" -ne 0 ] && grep -q "^Tracer caught signal" "$log" &&
  grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
  echo "with-xvfb: LeakSanitizer's tracer crashed at exit; running it once more" >&2
  rc=0
  "$@" || rc=$?
fi
exit "$rc"
