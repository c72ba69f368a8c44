#!/usr/bin/env bash
# Installs what building, playing and testing Quillon need on Debian 12, when
# it is missing. Uses sudo when not root.
set -euo pipefail

packages=(build-essential cmake pkg-config libsfml-dev libx11-dev libgtest-dev googletest
          xvfb xauth xdotool x11-utils imagemagick sox valgrind
          clang libclang-rt-14-dev libbenchmark-dev lintian time doxygen)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
