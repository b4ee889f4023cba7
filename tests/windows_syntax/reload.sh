#!/usr/bin/env bash
# Runs the library reload check of a Windows check tree under Wine: a
# freed libdc.dll must be unloaded and load again afresh. The tree is built by
# the Windows check (check.sh); the Wine prefix is made beside it on the first
# run (about half a minute) and reused.
# Usage: reload.sh TRIPLE TREE
set -euo pipefail

triple=$1
tree=$2
not_run=77 # CTest's SKIP_RETURN_CODE for this test
# Each bitness its own loader: /usr/bin/wine may pick the 32-bit one, which
# cannot run where 32-bit code does not.
case $triple in
  i686-*)
    wine=/usr/lib/wine/wine server=/usr/lib/wine/wineserver32
    if ! bash "$(dirname "$0")/../../scripts/runs_32bit.sh"; then
      echo "This machine runs no 32-bit code: the 32-bit library reload is not checked under Wine (the 64-bit one is)"
      exit "$not_run"
    fi
    ;;
  *) wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver64 ;;
esac

if [ ! -x "$wine" ]; then
  echo "$wine is not installed (scripts/setup.sh test installs it): library reload not checked under Wine"
  exit "$not_run"
fi
if [ ! -f "$tree/bin/library_reload.exe" ] || [ ! -f "$tree/bin/libdc.dll" ]; then
  echo "$tree has no library_reload.exe or libdc.dll: the Windows check did not build them"
  exit "$not_run"
fi

windows_path() { echo "Z:${1//\//\\}"; }
# The C++ runtime DLLs libdc.dll imports, from the compiler's own folders.
runtime_dirs=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  runtime_dirs+=("$(windows_path "$(dirname "$(readlink -f "$("$triple-g++-posix" -print-file-name="$dll")")")")")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export WINEPREFIX=$tree/../wine-prefix-${triple%%-*}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A prefix whose making was cut short (it happens on a loaded machine: "could
# not load kernel32.dll") is made again, and waited for, before the check.
if [ ! -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
  rm -rf "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$server" -w || true
fi
export WINEPATH
WINEPATH=$(IFS=';'; echo "${runtime_dirs[*]}")
"$wine" "$tree/bin/library_reload.exe" "$(windows_path "$tree/bin/libdc.dll")" "$(windows_path "$work")"
