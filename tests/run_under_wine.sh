#!/usr/bin/env bash
# run_under_wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]: runs a Windows Qt Test
# program under Wine and prints its report. Wine passes no QT_* variable on,
# and a Qt Test program under Wine writes its report to the debugger, so the
# report goes to a file, printed here.
set -uo pipefail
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
