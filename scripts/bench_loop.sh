#!/usr/bin/env bash
# Times the developers' loop on clones of committed work (what CI gets):
#   fresh      a fresh clone's whole run, as CI runs it (set-up, builds, every test);
#   unchanged  the test command again on that tree, nothing changed;
#   edit       one file of update/ changed, rebuilt and its own test run.
# Given BASE (a commit), BASE and HEAD take turns in every round, so a machine
# shared with others slows both alike; figures are medians of the rounds:
# wall time, and the CPU time (user + system) of everything the run started,
# which the others' load on a shared machine changes less.
# Usage: bench_loop.sh [BASE]   (ROUNDS, default 3; FRESH_ROUNDS, default 1)
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-}
rounds=${ROUNDS:-3}
fresh_rounds=${FRESH_ROUNDS:-1}
edited=update/rom_transfer.cpp
edited_test=test_rom_transfer
repo=$PWD
work=$(mktemp -d "${TMPDIR:-/tmp}/vyrn-loop.XXXXXX")
trap 'rm -rf "$work"' EXIT
export CI=true
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

revs=()
[ -n "$base" ] && revs+=("$(git rev-parse --short "$base")")
revs+=("$(git rev-parse --short HEAD)")

# timed NAME REV COMMAND...: runs COMMAND in REV's clone, keeps its wall and CPU seconds.
timed() {
  local name=$1 rev=$2
  shift 2
  local log=$work/$name-$rev.log status=0 times TIMEFORMAT='%R %U %S'
  times=$( { time { (cd "$work/$rev" && "$@") >"$log" 2>&1; }; } 2>&1) || status=$?
  local wall cpu
  read -r wall cpu < <(awk '{printf "%.1f %.1f\n", $1, $2 + $3}' <<<"$times")
  echo "$wall $cpu" >>"$work/$name-$rev.times"
  if [ "$status" -ne 0 ]; then
    echo "  $name $rev: FAILED ($status) after $wall s; log: $log" >&2
    tail -n 20 "$log" >&2
  fi
  echo "  $name $rev: $wall s wall, $cpu s CPU"
}
# median FILE COLUMN
median() { awk -v c="$2" '{print $c}' "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

fresh_clone() {
  rm -rf "${work:?}/$1"
  git clone -q --no-checkout "$repo" "$work/$1"
  git -C "$work/$1" checkout -q "$1"
}
edit_and_test() {
  echo "// edited by bench_loop.sh $(now)" >>"$edited"
  cmake --build build-asan --target "$edited_test" && (cd build-asan && ctest -R "^$edited_test\$" --output-on-failure)
}

for round in $(seq "$fresh_rounds"); do
  for rev in "${revs[@]}"; do
    fresh_clone "$rev"
    LSAN_OPTIONS="suppressions=$work/$rev/tests/lsan.supp" timed fresh "$rev" bash .ci/run
  done
done
for round in $(seq "$rounds"); do
  for rev in "${revs[@]}"; do
    LSAN_OPTIONS="suppressions=$work/$rev/tests/lsan.supp" timed unchanged "$rev" bash scripts/test.sh
  done
done
for round in $(seq "$rounds"); do
  for rev in "${revs[@]}"; do
    LSAN_OPTIONS="suppressions=$work/$rev/tests/lsan.supp" timed edit "$rev" edit_and_test
  done
done

echo
echo "median seconds; $fresh_rounds fresh, $rounds other rounds; load now: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-16s' figure
for rev in "${revs[@]}"; do printf '%12s' "$rev"; done
[ -n "$base" ] && printf '%8s' ratio
echo
for name in fresh unchanged edit; do
  for column in 1 2; do
    label=$name
    [ "$column" = 2 ] && label="$name (CPU)"
    printf '%-16s' "$label"
    values=()
    for rev in "${revs[@]}"; do
      values+=("$(median "$work/$name-$rev.times" "$column")")
      printf '%12.1f' "${values[-1]}"
    done
    [ -n "$base" ] && printf '%8.2f' "$(awk -v a="${values[0]}" -v b="${values[1]}" 'BEGIN {print b / a}')"
    echo
  done
done
