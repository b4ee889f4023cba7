#!/usr/bin/env bash
# run_under_wine.sh [--32] PREFIX PROGRAM.exe [ARGUMENTS...]: runs a Windows Qt
# Test program under Wine and prints its report. Wine passes no QT_* variable
# on, and a Qt Test program under Wine writes its report to the debugger, so
# the report goes to a file, printed here. --32: a 32-bit program, not run
# (exit 77, a skip) where the machine runs no 32-bit code.
set -uo pipefail
not_run=77
if [ "$1" = --32 ]; then
  shift
  if ! bash "$(dirname "$0")/../scripts/runs_32bit.sh" || [ ! -x /usr/lib/wine/wine ]; then
    echo "This machine runs no 32-bit code (or has no wine32): the 32-bit build is not run under Wine here;" \
         "the 64-bit build is."
    exit "$not_run"
  fi
fi
prefix=$1
program=$2
shift 2
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= \
  wine "$program" "$@" -o "Z:${report//\//\\},txt"
status=$?
cat "$report"
exit "$status"
