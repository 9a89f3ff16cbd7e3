#!/usr/bin/env bash
# Sets everything up, builds KIRO with warnings as errors and runs the whole test suite
# on a virtual X server (the player tests need a real one).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$here/build-test}"
bash "$here/scripts/setup.sh"
# Every tracked C++ file laid out as the root .clang-format says.
git -C "$here" ls-files -z '*.cpp' '*.h' | (cd "$here" && xargs -0 clang-format --dry-run --Werror)
BUILD_DIR="$build" BUILD_TYPE=Debug bash "$here/scripts/build.sh" -DKIRO_WERROR=ON
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 -j "$(nproc)"
