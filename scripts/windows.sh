#!/usr/bin/env bash
# Builds the Windows programs and their installer: the Windows Qt once
# (scripts/windows-qt.sh, cached outside the clone), then a MinGW-w64 tree:
#   bash scripts/windows.sh           # 32-bit, the product: build-windows/
#   bash scripts/windows.sh x86_64    # 64-bit, what runs under Wine everywhere: build-windows64/
# Each leaves bin/ ready to run (programs, Qt's and MinGW's DLLs, the simulated
# libdc.dll, update.bin) and vyrn-updater-<version>-setup.exe. See docs/windows.md.
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-i686}
bash scripts/setup.sh test
# Only a tree that runs here builds the tests too: the 32-bit one where the
# machine runs 32-bit code (and so 32-bit Wine).
runs_here=true
case $arch in
  i686) tree=build-windows; bash scripts/runs_32bit.sh || runs_here=false ;;
  x86_64) tree=build-windows64 ;;
  *) echo "usage: windows.sh [i686|x86_64]" >&2; exit 64 ;;
esac
testing=$( $runs_here && echo ON || echo OFF )
source scripts/cmake_tree.sh

qt_prefix=$(bash scripts/windows-qt.sh "$arch" | tail -n 1)
# The 64-bit build runs vyrn-image.exe for the sample update.bin under Wine, in a
# prefix of the tree's own, made on first use; the tests use it too (the 32-bit
# tree's prefix, where it runs, is a WoW64 one as on 64-bit Windows).
export WINEPREFIX="$PWD/$tree/wine-prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer asked for when the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mkdir -p "$tree"
# The prefix is made before the build runs a program in it; one whose making
# was cut short (a loaded machine) is made again, and so is one made without
# 32-bit support once Wine has it (wine32 installed): there `wine` starts the
# 32-bit loader, and in such a prefix even 64-bit programs then end with
# "could not load kernel32.dll".
prefix_usable() {
  [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] || return 1
  [ ! -x /usr/lib/wine/wine ] || [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]
}
if $runs_here && ! prefix_usable; then
  rm -rf "$WINEPREFIX"
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
host_options=()
if [ "$arch" = i686 ]; then
  # Not every machine runs 32-bit programs, so the sample update.bin comes
  # from a Linux build of vyrn-image (the same bytes).
  vyrn_configure "$tree/host-tools" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree/host-tools" -j"${VYRN_JOBS:-2}" --target vyrn-image >/dev/null
  host_options=(-DVYRN_HOST_IMAGE_TOOL="$PWD/$tree/host-tools/bin/vyrn-image")
fi
# lrelease is a build tool: the Linux one, of the same Qt version.
vyrn_configure "$tree" -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw.cmake" -DVYRN_MINGW_ARCH="$arch" \
  -DCMAKE_PREFIX_PATH="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing \
  -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools -DZLIB_USE_STATIC_LIBS=ON \
  -DVYRN_WERROR=ON "${host_options[@]}" >/dev/null
nice -n 10 cmake --build "$tree" -j"${VYRN_JOBS:-2}"
echo "Ready to run: $PWD/$tree/bin (vyrn-updater.exe, vyrn-update.exe, libdc.dll, update.bin)"
