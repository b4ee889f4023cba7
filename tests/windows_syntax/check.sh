#!/usr/bin/env bash
# Type-checks the tool's sources for Windows with a MinGW-w64 compiler, which
# defines _WIN32 and so Q_OS_WIN in Qt's own headers: every Windows-only path
# is compiled, without a Windows Qt, moc or a link (-fsyntax-only). The check
# is a cross build tree of its own, made on the first run and reused: only
# what changed since is checked again.
# Usage: check.sh TRIPLE SOURCE_DIR TREE OPTIONS_FILE
set -euo pipefail

triple=$1
source_dir=$2
tree=$3
options=$4
not_run=77 # CTest's SKIP_RETURN_CODE for this test
compiler=$triple-g++-posix

if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "$compiler is not installed (scripts/setup.sh test installs it): Windows code not checked"
  exit "$not_run"
fi
if ! command -v ninja >/dev/null 2>&1; then
  echo "ninja is not installed (scripts/setup.sh test installs it): Windows code not checked"
  exit "$not_run"
fi

if [ ! -f "$tree/build.ninja" ]; then
  mkdir -p "$tree"
  if ! cmake -S "$source_dir/tests/windows_syntax" -B "$tree" -G Ninja \
       -DCMAKE_TOOLCHAIN_FILE="$source_dir/tests/windows_syntax/mingw.cmake" \
       -DVYRN_MINGW_TRIPLE="$triple" -DVYRN_OPTIONS="$options" >"$tree/configure.log" 2>&1; then
    cat "$tree/configure.log"
    rm -rf "$tree" # configured again next time
    exit 1
  fi
fi
# -k 0: every source that fails is named, not just the first.
ninja -C "$tree" -k 0 -j "$(nproc)"

# The simulated libdc.dll exports exactly the names the Linux library does,
# undecorated, as a vendor's DLL has them (never dcAsk@20).
linux_bin=$(sed -n 's/^set(VYRN_BINARY_DIR "\(.*\)")$/\1/p' "$options")/bin
status=0
for library in libdc nocb/libdc; do
  windows=$("$triple-objdump" -p "$tree/bin/$library.dll" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^\t\[/ {print $NF}' | sort)
  linux=$(nm -D --defined-only "$linux_bin/$library.so" | awk 'NF == 3 {print $3}' | sort)
  if [ -z "$windows" ] || [ "$windows" != "$linux" ]; then
    echo "$tree/bin/$library.dll exports other names than $linux_bin/$library.so:"
    diff <(echo "$linux") <(echo "$windows") || true
    status=1
  fi
done
exit "$status"
