#!/usr/bin/env bash
# Makes the recordings of tests/recordings/ again: one whole run of the command
# line against the simulated mouse per outcome, with the real waits, all at
# once (about 20 s). Run it after a change of the recording's format, then
# check the replays: bash scripts/test.sh -R test_replay
# Usage: scripts/make_recordings.sh [BUILD_TREE]   (default build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build-asan}
out=tests/recordings
# The programs run from a folder of their own, so the logs name no build tree.
work=$(mktemp -d /tmp/vyrn-recordings.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$tree/bin" "$work/bin"

# name and simulated mouse; the expected outcomes are in tests/test_replay.cpp.
runs=(
  "success="
  "no-mouse=mice=0"
  "two-mice=mice=2"
  "found-in-bootloader=mode=boot"
  "bootloader-late=boot_delay_ms=7000"
  "bootloader-never=boot=never"
  "switch-refused=fail=dcReset"
  "erase-failed=fail=dcEraseRom"
  "write-failed=fail=dcBornRom@5"
  "check-failed=fail=dcCheckRom"
  "restart-failed=fail=dcFinishUpdateRom"
  "restart-never-ends=restart_delay_ms=60000"
  "identity-refused=fail=dcIDWrite@1"
  "read-back-failed=fail=dcAsk"
  "read-back-wrong=corrupt=version"
)
pids=()
for run in "${runs[@]}"; do
  name=${run%%=*}
  sim=${run#*=}
  rm -f "$out/$name.log"
  mkdir -p "$work/state-$name"
  # Each its own copy and records, so that they can run side by side.
  VYRN_INSTANCE_NAME="recording-$name" XDG_STATE_HOME="$work/state-$name" VYRN_SIM="$sim" \
    "$work/bin/vyrn-update" flash --yes --log "$work/$name.log" >"$work/$name.out" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
for run in "${runs[@]}"; do
  name=${run%%=*}
  cp "$work/$name.log" "$out/$name.log"
  printf '%-22s %s\n' "$name" "$(grep -o 'outcome [a-z_]*$' "$out/$name.log" | tail -1)"
done
