#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the programs need (Debian 12).
set -euo pipefail
packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev
    fonts-dejavu-core fonts-liberation
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-16 libclang-rt-16-dev
    xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
