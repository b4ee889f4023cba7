#!/usr/bin/env bash
# Runs the tests whose callbacks arrive on the device library's own thread
# under ThreadSanitizer (a separate build tree).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
source scripts/cmake_tree.sh
vyrn_configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DVYRN_TSAN=ON >/dev/null
cmake --build build-tsan -j"$(nproc)" --target test_devices_handler test_sim test_update_sequence dc dc_nocb
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$PWD/tests/tsan.supp halt_on_error=1}"
cd build-tsan
ctest --output-on-failure -R 'test_devices_handler|test_sim|test_update_sequence' "$@"
