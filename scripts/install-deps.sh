#!/bin/sh
# Installs every system package the project needs (Debian 12). Quick when all are present.
set -e
PKGS="build-essential qt6-base-dev qt6-serialport-dev qt6-datavisualization-dev qt6-declarative-dev \
libqcustomplot-dev libqcustomplot2.1-qt6 libpcsclite-dev pcscd pcsc-tools libgtest-dev libgmock-dev \
libbenchmark-dev cmake ninja-build ccache lld python3 xvfb socat clang-format"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
