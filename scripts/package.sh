#!/usr/bin/env bash
# Sets everything up, builds KIRO in the Debian package's layout and writes the package into
# BUILD_DIR (default: build-deb).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${BUILD_DIR:-$here/build-deb}"
bash "$here/scripts/setup.sh"
BUILD_DIR="$build" bash "$here/scripts/build.sh" -DKIRO_PACOTE_DEB=ON -DKIRO_TESTS=OFF
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kiro_*.deb
