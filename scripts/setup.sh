#!/usr/bin/env bash
# Installs what KIRO needs to build, run and test on Debian 12. Safe to run again:
# it only touches what is missing and stays quiet when everything is there.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  qt6-svg-dev libgl-dev libsqlite3-dev zlib1g-dev
  qt6-serialport-dev  # the vehicle adapter link's serial devices
  libfontconfig-dev  # the font database's set-up, started before the application object
  qt6-translations-l10n  # Qt's own dialogs in the interface language
  libcups2-dev  # the print preview's printer, looked for with a time-out
  libgtest-dev libgmock-dev
  xvfb xauth imagemagick poppler-utils fonts-dejavu-core fonts-liberation clang-format
  dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdotool
  clang libclang-rt-dev llvm  # sanitized tests and fuzzers
  dpkg-dev file  # the Debian package's dependencies
  python3  # applies the patches of the player engine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js may come from elsewhere than Debian; only its absence calls for the packages.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

engine="$here/third_party/ruffle"
if [ ! -f "$engine/node_modules/@ruffle-rs/ruffle/ruffle.js" ]; then
  echo "setup: installing the player engine"
  (cd "$engine" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
# Our patches of the engine's front end, each checked against the pinned file's checksum.
for patch in "$engine"/patches/*.patch; do
  python3 "$here/scripts/patch-engine.py" apply "$patch" "$engine/node_modules/@ruffle-rs/ruffle"
done
