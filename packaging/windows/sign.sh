#!/usr/bin/env bash
# sign.sh CONFIG FILE: Authenticode-signs FILE in place with osslsigncode.
# CONFIG (written by the build, see docs/windows.md) names the certificate:
# SIGN_PKCS12 and SIGN_PASSWORD_FILE, or SIGN_CERTS and SIGN_KEY (the test
# certificate the build makes for itself); SIGN_TIMESTAMP_URL when set.
set -euo pipefail
config=$1
file=$2
# shellcheck source=/dev/null
source "$config"
options=(-n "VYRN 303 Firmware Updater" -i "https://vyrn.example/updater" -h sha256)
if [ -n "${SIGN_PKCS12:-}" ]; then
  options+=(-pkcs12 "$SIGN_PKCS12")
  # The password never appears on a command line.
  [ -z "${SIGN_PASSWORD_FILE:-}" ] || options+=(-readpass "$SIGN_PASSWORD_FILE")
else
  options+=(-certs "$SIGN_CERTS" -key "$SIGN_KEY")
fi
[ -z "${SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$SIGN_TIMESTAMP_URL")
signed=$(mktemp "$file.XXXXXX")
trap 'rm -f "$signed"' EXIT
# osslsigncode will not write over its input.
rm -f "$signed"
osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >/dev/null
chmod --reference="$file" "$signed"
mv -f "$signed" "$file"
