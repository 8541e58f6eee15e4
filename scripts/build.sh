#!/usr/bin/env bash
# Builds the library in build/ (Release) and installs it into ./install or $PREFIX.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/packages.sh
ostra_install_packages $OSTRA_BUILD_PACKAGES

prefix="${PREFIX:-$root/install}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DOSTRA_BUILD_TESTS=OFF -DOSTRA_BUILD_BENCH=OFF
cmake --build build --parallel "$(nproc)"
cmake --install build | tee build/install.log
echo
echo "Installed OstraGUIToolkit into $prefix:"
echo "  library:  $prefix/lib"
echo "  headers:  $prefix/include/OstraGUIToolkit"
echo "  package:  $prefix/lib/cmake/OstraGUIToolkit (find_package(OstraGUIToolkit))"
plugin="$(grep -o '[^ ]*/qt5/plugins/designer/[^ ]*' build/install.log | head -n 1)"
echo "  Qt Designer plug-in: ${plugin:-not installed} (QT_PLUGIN_PATH=${plugin%/designer/*})"
