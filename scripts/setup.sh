#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# With --packaging, also what scripts/package.sh needs to make and check the .deb.
set -euo pipefail

packages=(
    g++ cmake ninja-build lld
    qt6-base-dev qt6-serialport-dev libqt6test6 libgl-dev
    fonts-noto-cjk
    xvfb xauth
    clang-format
    clang libclang-rt-14-dev
    desktop-file-utils appstream
)
if [ "${1:-}" = "--packaging" ]; then
    packages+=(dpkg-dev lintian)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
