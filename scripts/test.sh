#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
source scripts/cmake_tree.sh

# A whole run takes about 8 GiB here, most of it the Wine prefixes of the two
# Windows trees. A disk that fills up shows only as Wine's own errors, far
# from their cause: said at the start, and again beside the failures.
wanted_mib=$((10 * 1024))
free_mib() { df -Pm . | awk 'NR == 2 { print $4 }'; }
if [ "$(free_mib)" -lt "$wanted_mib" ]; then
  echo "test.sh: $(free_mib) MiB free beside $PWD; a whole run needs about 8 GiB, so tests may fail for want of space" >&2
fi
disk_full_note() {
  if [ "$(free_mib)" -lt 512 ]; then
    echo "test.sh: the disk is full ($(free_mib) MiB free): the failures above may be only that" >&2
  fi
}

# Clang: it reads precompiled headers lazily, where GCC loads all of Qt's for
# every source, so this tree builds in under half GCC's time; and lld, which
# links the 29 programs in half the time of the default linker. GCC still
# builds the product and the tests in the package check, and MinGW-w64's GCC checks the
# Windows code.
lld=-fuse-ld=lld
vyrn_configure build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_EXE_LINKER_FLAGS="$lld" -DCMAKE_SHARED_LINKER_FLAGS="$lld" -DCMAKE_MODULE_LINKER_FLAGS="$lld" \
  -DVYRN_SANITIZE=ON -DVYRN_WERROR=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
# The wine labels read the Windows builds back and run the 64-bit one: both
# made (the first time with their Qt, cached outside the clone) when every
# test runs or the arguments name wine.
windows_needed=$(( $# == 0 ))
previous=
for argument in "$@"; do
  case $previous in
  -LE | -E | --label-exclude | --exclude-regex) ;; # wine left out, not asked for
  *) [[ $argument == *wine* ]] && windows_needed=1 ;;
  esac
  previous=$argument
done
if [ "$windows_needed" -eq 1 ]; then
  bash scripts/windows.sh i686
  bash scripts/windows.sh x86_64
fi
# Frame-pointer unwinding at each allocation: the slow unwinder cost a third of
# the tests' CPU. Stacks stop at the first system library frame, which is all the
# leak suppressions match; add fast_unwind_on_malloc=0 for a report's full stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build-asan
# Most of the slow tests wait on real time rather than the cores: run more at
# once than there are cores. Asked for some of them (the quick label), at
# least min_jobs: on two cores four each left a third of the CPU idle while
# the quick tests waited on buses and timers.
if [ $# -gt 0 ]; then
  min_jobs=12
  jobs=$(( $(nproc) * 4 ))
  [ "$jobs" -ge "$min_jobs" ] || jobs=$min_jobs
  status=0
  ctest --output-on-failure -j"$jobs" --timeout 600 "$@" || status=$?
  [ "$status" -eq 0 ] || disk_full_note
  exit "$status"
fi
# Everything: the Wine tests after the others, not beside them. Wine and its
# display took so much of two cores that the real-time tests of the command
# line missed their limits. A test that fails is run once more (its first
# failure stays in the output): on two loaded cores a row of the command
# line's terminal tests now and then sees nothing within its limit.
# The command line's terminal tests also run on their own: on two cores loaded
# by the other tests their program showed nothing within 15 s now and then
# (not yet understood; alone it asks its question within a tenth of a second).
status=0
ctest --output-on-failure -j"$(( $(nproc) * 4 ))" --timeout 600 --repeat until-pass:2 -LE '^wine' \
  -E '^test_cli_process' || status=$?
ctest --output-on-failure -j"$(( $(nproc) * 2 ))" --timeout 600 --repeat until-pass:2 -R '^test_cli_process' || status=$?
ctest --output-on-failure -j"$(nproc)" --timeout 600 --repeat until-pass:2 -L '^wine' || status=$?
[ "$status" -eq 0 ] || disk_full_note
exit "$status"
