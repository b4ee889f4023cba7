#!/usr/bin/env bash
# Times one whole update on the simulated mouse with real waits (about 17 s).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench-update dc
VYRN_SIM= build-bench/bin/bench-update
