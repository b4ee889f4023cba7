#!/usr/bin/env bash
# Type-checks the tool's sources for Windows with a MinGW-w64 compiler, which
# defines _WIN32 and so Q_OS_WIN in Qt's own headers: every Windows-only path
# is compiled, without a Windows Qt, moc or a link (-fsyntax-only).
# Sources are found when the test runs, so new files and folders count at once.
# Usage: windows_syntax.sh COMPILER SOURCE_DIR BINARY_DIR [compiler options...]
set -euo pipefail
shopt -s nullglob

compiler=$1
source_dir=$2
binary_dir=$3
shift 3
options=("$@")
not_run=77 # CTest's SKIP_RETURN_CODE for this test
folders=(app ui update device cli translations)

if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "$compiler is not installed (scripts/setup.sh installs it): Windows code not checked"
  exit "$not_run"
fi

includes=()
for folder in "${folders[@]}"; do
  [ -d "$source_dir/$folder" ] && includes+=(-I "$source_dir/$folder")
done
# Form headers (ui_*.h) exist only in the build's autogen folders.
forms=0
while IFS= read -r dir; do
  includes+=(-I "$dir")
  forms=$((forms + 1))
done < <(find "$binary_dir" -path '*_autogen/include/ui_*.h' -printf '%h\n' | sort -u)
if [ "$forms" -eq 0 ]; then
  echo "no generated form headers under $binary_dir: build the tool first"
  exit 1
fi

checked=0
failed=()
for folder in "${folders[@]}"; do
  for source in "$source_dir/$folder"/*.cpp; do
    checked=$((checked + 1))
    # UNICODE as in a Windows build of Qt: the wide-character forms of the Windows API.
    if ! "$compiler" -fsyntax-only -DUNICODE -D_UNICODE "${options[@]}" "${includes[@]}" "$source"; then
      failed+=("${source#"$source_dir"/}")
    fi
  done
done

echo "$compiler: $checked sources type-checked for Windows, ${#failed[@]} failed ${failed[*]}"
[ "${#failed[@]}" -eq 0 ]
