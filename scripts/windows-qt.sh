#!/usr/bin/env bash
# Builds the Windows Qt that the Windows programs link against: Debian's own
# qtbase source, cross-built with Debian's MinGW-w64 (POSIX threads), shared,
# so that users can replace Qt's DLLs as its licence asks. Built once per
# machine into a cache folder outside the clone, named after the recipe
# (source version, target, configure options, recipe_revision) and reused while
# that is unchanged. 32-bit by default: the vendor's libdc.dll is 32-bit.
#
#   bash scripts/windows-qt.sh [i686|x86_64]   # builds when missing; prints the Qt prefix last
#
# Cache: ${VYRN_CACHE:-$HOME/.cache/vyrn}/windows-qt-<recipe>/: prefix/ is the
# Qt, build.log the build's output. Remove the folder to build it again.
set -euo pipefail

arch=${1:-i686}
case $arch in
  i686 | x86_64) ;;
  *) echo "usage: windows-qt.sh [i686|x86_64]" >&2; exit 64 ;;
esac
triple=$arch-w64-mingw32
source_package=qtbase-opensource-src
cache_root=${VYRN_CACHE:-$HOME/.cache/vyrn}
jobs=${VYRN_JOBS:-2}
# Raise when a step below changes what gets built but the options do not.
recipe_revision=1
# Debian's source has no tablet library for the Windows plugin; no OpenGL,
# D-Bus, ICU, network, SQL, XML, JPEG or printing: the programs use none.
configure_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE="$triple-"
  -opensource -confirm-license -release -shared -strip
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-vulkan -no-direct2d -no-libjpeg
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-printer -no-feature-tabletevent
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# A deb-src entry for the archive the machine already uses, so that the source
# is Debian's own, the same version as the Linux build's Qt.
ensure_deb_src() {
  if apt-cache showsrc "$source_package" 2>/dev/null | grep -q '^Version:'; then
    return
  fi
  local found=0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n '/^Types:/,/^$/p' /etc/apt/sources.list.d/debian.sources |
      sed 's/^Types: *deb$/Types: deb-src/' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/vyrn-deb-src.sources >/dev/null
    found=1
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/vyrn-deb-src.list >/dev/null
    found=1
  fi
  if [ "$found" -eq 0 ]; then
    echo "windows-qt.sh: no Debian archive in /etc/apt/sources.list*" >&2
    exit 1
  fi
  "${sudo_cmd[@]}" apt-get update -qq
}

for tool in "$triple-g++" "$triple-windres" make perl python3 dpkg-source; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "windows-qt.sh: $tool is missing (bash scripts/setup.sh test installs it)" >&2
    exit 1
  fi
done
# CROSS_COMPILE names the plain g++, which must be the POSIX thread model's
# (Debian's default when only that one is installed, as setup.sh does).
case $(readlink -f "$(command -v "$triple-g++")") in
  *-posix) ;;
  *) echo "windows-qt.sh: $triple-g++ is not the POSIX one (update-alternatives --config $triple-g++)" >&2
     exit 1 ;;
esac

ensure_deb_src
version=$(apt-cache showsrc "$source_package" | sed -n 's/^Version: //p' | sort -V | tail -n 1)
recipe=$(printf '%s\n' "$version" "$recipe_revision" "${configure_options[@]}" | sha256sum | cut -c1-12)
qt_dir=$cache_root/windows-qt-$recipe
# Two checkouts (or two test runs) on one machine build it once: the second
# waits here for the first instead of taking its folder for an interrupted build.
mkdir -p "$cache_root"
exec 8>"$qt_dir.lock"
flock 8
if [ -f "$qt_dir/complete" ]; then
  echo "$qt_dir/prefix"
  exit 0
fi

# A folder without its mark is an interrupted build: started again.
rm -rf "$qt_dir"
mkdir -p "$qt_dir/work"
log=$qt_dir/build.log
echo "windows-qt.sh: building Qt $version for $triple once in $qt_dir (log: $log)" >&2
start=$(date +%s)
(
  set -x
  cd "$qt_dir/work"
  apt-get source -qq "$source_package=$version"
  src=$(find . -maxdepth 1 -type d -name 'qtbase-opensource-src-*' | head -n 1)
  mkdir build
  cd build
  # configure builds qmake first, with make and these flags.
  export MAKEFLAGS="-j$jobs"
  nice -n 10 "../$src/configure" -prefix "$qt_dir/prefix" "${configure_options[@]}"
  nice -n 10 make -j"$jobs"
  make install
  mkdir -p "$qt_dir/prefix/licenses"
  cp "../$src"/LICENSE.* "../$src/debian/copyright" "$qt_dir/prefix/licenses/"
) >"$log" 2>&1 || {
  echo "windows-qt.sh: the Qt build failed; the last lines of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}
rm -rf "$qt_dir/work"
echo "built in $(($(date +%s) - start)) s" >>"$log"
touch "$qt_dir/complete"
echo "$qt_dir/prefix"
