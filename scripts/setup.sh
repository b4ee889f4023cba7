#!/usr/bin/env bash
# Installs what building and running the tool need on Debian 12; skips what is
# there. `setup.sh test` also installs what the tests need (sanitizer compiler,
# Windows cross build and Wine, NSIS, Ansible, the package checks) and makes
# the tests' second account.
set -euo pipefail

case "${1:-}" in
  "") with_tests=false ;;
  test) with_tests=true ;;
  *)
    echo "setup.sh: unknown argument '$1'. Usage: setup.sh [test]" >&2
    exit 2
    ;;
esac

# Building, the window and the command line, the Debian packages, and run.sh's
# screenshot on a virtual display.
build_packages=(build-essential cmake ninja-build pkgconf qtbase5-dev qtbase5-dev-tools libgl-dev zlib1g-dev
                qttools5-dev qttools5-dev-tools qttranslations5-l10n libdbus-1-dev help2man
                fonts-liberation2 fonts-dejavu-core fonts-droid-fallback
                xvfb xauth imagemagick)
# Testing only.
test_packages=(clang clang-format libclang-rt-14-dev lld
               dbus-daemon python3-jsonschema
               ansible-core ansible-lint python3-voluptuous openssh-server openssh-client iproute2
               file lintian desktop-file-utils appstream
               g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev
               wine wine64 nsis osslsigncode openssl xdotool x11-utils)

packages=("${build_packages[@]}")
if $with_tests; then
  packages+=("${test_packages[@]}")
fi
# The 32-bit Windows programs (the product) run under Wine only where the
# machine runs 32-bit code; elsewhere the Wine tests run the 64-bit twin.
add_i386=false
if $with_tests && bash "$(dirname "$0")/runs_32bit.sh"; then
  packages+=(wine32:i386)
  dpkg --print-foreign-architectures | grep -qx i386 || add_i386=true
fi
# One look at the package database for all of them: a query per package took
# a third of a second, on every run of the tests.
declare -A status_of=()
while read -r name state; do
  status_of[$name]=$state
done < <(dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
native=$(dpkg --print-architecture)
missing=()
for p in "${packages[@]}"; do
  case $p in
  *:*) state=${status_of[$p]:-} ;;
  *) state=${status_of[$p:$native]:-${status_of[$p:all]:-}} ;;
  esac
  [ "$state" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  if $add_i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of the one-copy guard run an abuser as another local account.
if $with_tests && [ "$(id -u)" -eq 0 ] && ! id vyrn-test-other >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin vyrn-test-other
fi
