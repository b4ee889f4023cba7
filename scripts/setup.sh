#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12; skips what is there.
set -euo pipefail

packages=(build-essential clang clang-format libclang-rt-14-dev lld cmake ninja-build qtbase5-dev qtbase5-dev-tools libgl-dev zlib1g-dev
          qttools5-dev qttools5-dev-tools qttranslations5-l10n
          xvfb xauth imagemagick fonts-dejavu-core fonts-droid-fallback fonts-liberation2
          dbus-daemon libdbus-1-dev ansible-core ansible-lint python3-voluptuous python3-jsonschema
          dpkg-dev file help2man lintian desktop-file-utils appstream
          g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev
          wine wine64 nsis xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of the one-copy guard run an abuser as another local account.
if [ "$(id -u)" -eq 0 ] && ! id vyrn-test-other >/dev/null 2>&1; then
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin vyrn-test-other
fi
