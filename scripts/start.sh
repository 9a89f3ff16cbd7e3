#!/usr/bin/env bash
# Sets everything up, builds KIRO, writes the demo installation and starts the application on it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
BUILD_DIR="$build" bash "$here/scripts/build.sh"
"$build/tools/kiro-demo" "$build/kiro"
cd "$build/kiro"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "start: no display found, running on a virtual one (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1024x768x24" ./kiro
fi
exec ./kiro
