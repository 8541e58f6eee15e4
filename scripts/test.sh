#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan in build-test/ and runs
# every test on the offscreen platform; with --platform xcb every test program
# runs on the X11 platform in a virtual X server of its own (Xvfb).
set -euo pipefail
platform=offscreen
while [ $# -gt 0 ]; do
  case "$1" in
    --platform) platform="${2:-}"; shift 2 ;;
    --platform=*) platform="${1#--platform=}"; shift ;;
    *) echo "usage: $0 [--platform offscreen|xcb]" >&2; exit 2 ;;
  esac
done
case "$platform" in
  offscreen|xcb) ;;
  *) echo "unknown platform: $platform (offscreen or xcb)" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/packages.sh
ostra_install_packages $OSTRA_BUILD_PACKAGES $OSTRA_TEST_PACKAGES

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DOSTRA_BUILD_TESTS=ON -DOSTRA_BUILD_BENCH=ON \
  -DOSTRA_TEST_PLATFORM="$platform"
cmake --build build-test --parallel "$(nproc)"

# The same environment is set by CTest on every test.
export QT_QPA_PLATFORM="$platform"
export TZ=Asia/Shanghai
export LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=0
cd build-test
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
