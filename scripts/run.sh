#!/usr/bin/env bash
# Builds the tool and starts it beside the simulated mouse and a sample update.bin.
# Without a display it starts on a virtual one, saves a screenshot, closes it and
# runs one whole update of the simulated mouse through the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/cmake_tree.sh

vyrn_configure build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)"
bin="$PWD/build/bin"
echo "Ready to run: $bin (vyrn-updater, vyrn-update, libdc.so, update.bin)"

if [ -n "${DISPLAY:-}" ]; then
  exec "$bin/vyrn-updater" "$@"
fi

shot="${SCREENSHOT:-$PWD/build/screenshot.png}"
# Both set before the trap: under set -u a trap naming an unset variable fails
# and would leave Xvfb running after an early interrupt.
app=""
xvfb=""
xvfb_dir="$(mktemp -d)"
trap 'kill ${app:+"$app"} ${xvfb:+"$xvfb"} 2>/dev/null || true; rm -rf "$xvfb_dir"' EXIT
# Xvfb picks a free display itself and writes its number once it accepts
# clients; a number of our own choosing may belong to someone else's display.
Xvfb -displayfd 3 -screen 0 640x360x24 -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/errors" &
xvfb=$!
display_wait_tenths=100
for _ in $(seq "$display_wait_tenths"); do
  if [ -s "$xvfb_dir/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
number="$(tr -dc 0-9 <"$xvfb_dir/display")"
if [ -z "$number" ] || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "run.sh: no virtual display could be started (Xvfb said:)" >&2
  sed 's/^/  /' "$xvfb_dir/errors" >&2
  exit 1
fi
display=":$number"
DISPLAY="$display" "$bin/vyrn-updater" "$@" &
app=$!
sleep 3
# A window that ended (another copy runs, or it failed) leaves an empty screen:
# no screenshot is reported then.
if ! kill -0 "$app" 2>/dev/null; then
  status=0
  wait "$app" || status=$?
  app=""
  echo "run.sh: vyrn-updater ended before its screenshot (exit $status); no screenshot was taken." >&2
  echo "run.sh: exit 0 means another copy of the tool runs on this machine (see 'One copy at a time' in docs/using.md)." >&2
  exit 1
fi
DISPLAY="$display" import -window root "$shot"
echo "No display: the tool ran on a virtual display; its window is in $shot"

# The window holds the one-copy guard; the command line may flash only once it is gone.
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "One whole update of the simulated mouse through the command line (about 17 s):"
"$bin/vyrn-update" flash --yes
