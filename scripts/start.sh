#!/usr/bin/env bash
# Starts the program from a build folder.
set -euo pipefail
dir=$1
if [ -x "$dir/src/app/kestrova" ]; then
  exec "$dir/src/app/kestrova" "${@:2}"
fi
echo "kestrova: the application window is not built yet; the libraries built so far are:"
find "$dir/src" -name 'lib*.a' -printf '  %P\n' | sort
