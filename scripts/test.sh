#!/usr/bin/env bash
# Sets everything up, builds KIRO with warnings as errors and runs the whole test suite on a
# virtual X server (the player tests need a real one); then builds the tests that need no web
# engine with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own, runs
# them, and runs each fuzzer for a bounded time (KIRO_FUZZ_SEGUNDOS, default 60).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$here/build-test}"
sanitizado="${SANITIZE_BUILD_DIR:-$here/build-asan}"
bash "$here/scripts/setup.sh"
# Every tracked C++ file laid out as the root .clang-format says.
git -C "$here" ls-files -z '*.cpp' '*.h' | (cd "$here" && xargs -0 clang-format --dry-run --Werror)

BUILD_DIR="$build" BUILD_TYPE=Debug bash "$here/scripts/build.sh" -DKIRO_WERROR=ON
falhou=0
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 -j "$(nproc)") ||
  falhou=1

echo "test: sanitized build and fuzzers"
BUILD_DIR="$sanitizado" BUILD_TYPE=Debug BUILD_TARGET=kiro_sanitizado bash "$here/scripts/build.sh" \
  -DKIRO_WERROR=ON -DKIRO_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKIRO_FUZZ_SEGUNDOS="${KIRO_FUZZ_SEGUNDOS:-60}"
# Offscreen only: without a display the web engine loads no graphics libraries.
(cd "$sanitizado" && env -u DISPLAY -u WAYLAND_DISPLAY UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600 -j "$(nproc)") || falhou=1
exit "$falhou"
