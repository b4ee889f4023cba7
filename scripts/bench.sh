#!/usr/bin/env bash
# Times one whole update on the simulated mouse with real waits (about 17 s),
# then measures the window at rest with presence on: its CPU over
# IDLE_SECONDS (default 60) and the library calls it makes per minute, with
# the simulated library that sends events and with the one that sends none.
# Last, the window's start-up against a bare Qt window.
# `bench.sh loop [BASE]` times the developers' loop instead (scripts/bench_loop.sh):
# a fresh clone's whole run, the tests on an unchanged tree and a one-file edit,
# side by side with BASE when given.
# `bench.sh wine-startup [x86_64|i686]` times the Windows window's start-up under
# Wine against the same bare window built the same way (default x86_64: the
# only kind this machine kind runs), in turns on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = loop ]; then
  shift
  exec bash scripts/bench_loop.sh "$@"
fi
if [ "${1:-}" = wine-startup ]; then
  arch=${2:-x86_64}
  tree=build-windows64
  [ "$arch" = i686 ] && tree=build-windows
  bash scripts/windows.sh "$arch" >/dev/null
  cmake --build "$tree" -j"${VYRN_JOBS:-2}" --target bench-bare-window >/dev/null
  source scripts/cmake_tree.sh
  vyrn_configure build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-bench -j"$(nproc)" --target bench-startup >/dev/null
  work=$(mktemp -d)
  xvfb_pid=""
  trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  bin="$PWD/$tree/bin"
  for program in vyrn-updater bench-bare-window; do
    printf '#!/bin/sh\nexec wine "%s/%s.exe"\n' "$bin" "$program" >"$work/$program"
    chmod +x "$work/$program"
  done
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
  export WINEPREFIX="$PWD/$tree/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" VYRN_SIM=
  export DISPLAY=":$(cat "$work/display")" VYRN_INSTANCE_NAME="bench.$$"
  # One server for every run, as on a desktop where Windows is already up;
  # it ends on its own half a minute after the last.
  wineserver -p30 || true # or one is already up
  build-bench/bin/bench-startup "${STARTUP_RUNS:-15}" \
    bare-window "$work/bench-bare-window" vyrn-updater "$work/vyrn-updater"
  exit 0
fi
bash scripts/setup.sh test
source scripts/cmake_tree.sh
vyrn_configure build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)" --target bench-update dc dc_nocb vyrn-updater vyrn-image
VYRN_SIM= build-bench/bin/bench-update

idle_seconds=${IDLE_SECONDS:-60}
# Start-up is not rest: the window has this long to settle first.
settle_seconds=5
ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CPU ticks (user + system) the process has used so far.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

idle_window() {
    local name=$1 library=$2
    local folder=$work/$name
    mkdir -p "$folder/tmp"
    cp build-bench/bin/vyrn-updater build-bench/bin/update.bin "$folder/"
    cp "$library" "$folder/libdc.so"
    # trace=1: the simulated library writes each call it takes to stderr.
    TMPDIR=$folder/tmp QT_QPA_PLATFORM=offscreen VYRN_SIM=trace=1 \
        "$folder/vyrn-updater" 2>"$folder/trace.log" &
    local pid=$!
    sleep "$settle_seconds"
    local calls_before ticks_before
    calls_before=$(grep -c '^libdc: dc' "$folder/trace.log" || true)
    ticks_before=$(cpu_ticks "$pid")
    sleep "$idle_seconds"
    local ticks_after calls_after
    ticks_after=$(cpu_ticks "$pid")
    calls_after=$(grep -c '^libdc: dc' "$folder/trace.log" || true)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v name="$name" -v t="$((ticks_after - ticks_before))" -v hz="$ticks_per_second" -v s="$idle_seconds" \
        -v c="$((calls_after - calls_before))" 'BEGIN {
            printf "idle window, %s: %.3f %% of a core over %d s (goal: at most 0.1 %%), %.1f library calls a minute\n",
                   name, 100 * t / hz / s, s, c * 60 / s
        }'
}

idle_window "library with events" build-bench/bin/libdc.so
idle_window "library without events" build-bench/bin/nocb/libdc.so

# --- Start-up: first paint and idle memory of the window against a bare frameless Qt window with one label, in turns
# on a virtual display of its own (STARTUP_RUNS each, default 15). Goal: paint ratio <= 0.6, RSS ratio <= 0.5.
# vyrn-image also lays the sample update.bin beside the window, which then starts as a user sees it.
cmake --build build-bench -j"$(nproc)" --target vyrn-updater dc vyrn-image bench-startup bench-bare-window
startup_work="$work/startup"
mkdir -p "$startup_work"
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$startup_work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$startup_work/display" ] && break; sleep 0.1; done
[ -s "$startup_work/display" ] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
# The window's one-copy guard and its log stay inside this run.
DISPLAY=":$(cat "$startup_work/display")" TMPDIR="$startup_work" XDG_STATE_HOME="$startup_work/state" VYRN_SIM= \
  build-bench/bin/bench-startup "${STARTUP_RUNS:-15}" \
  bare-window build-bench/bin/bench-bare-window \
  vyrn-updater build-bench/bin/vyrn-updater
