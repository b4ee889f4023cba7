#!/usr/bin/env bash
# Clang's source-based coverage over the quick tests (or the tests the arguments
# pick, which go to ctest), in build-coverage/: the lines each part of the source
# runs, and the warnings of -Wunreachable-code-aggressive in build-coverage/build.log.
# A look for blind spots, with no target; not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
if ! command -v llvm-profdata >/dev/null || ! command -v llvm-cov >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends llvm
fi
source scripts/cmake_tree.sh

tree=build-coverage
flags="-fprofile-instr-generate -fcoverage-mapping -Wunreachable-code-aggressive"
lld=-fuse-ld=lld
vyrn_configure "$tree" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$lld" -DCMAKE_SHARED_LINKER_FLAGS="$lld" -DCMAKE_MODULE_LINKER_FLAGS="$lld" >/dev/null
# Every source again, so that the log holds every warning, not only the changed files'.
cmake --build "$tree" --target clean >/dev/null
cmake --build "$tree" -j"$(nproc)" >"$tree/build.log" 2>&1 || { tail -50 "$tree/build.log"; exit 1; }
echo "unreachable code (build-coverage/build.log):"
grep -A3 'warning: .*-Wunreachable-code' "$tree/build.log" || echo "  none"

profiles=$PWD/$tree/profiles
rm -rf "$profiles"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(-L fast)
# %p: one file per process (the tests start the real programs too); %m: per binary.
(cd "$tree" && LLVM_PROFILE_FILE="$profiles/%p-%m.profraw" \
  ctest --output-on-failure -j"$(( $(nproc) * 4 ))" --timeout 600 "${args[@]}") || true
llvm-profdata merge -sparse "$profiles"/*.profraw -o "$tree/coverage.profdata"

objects=()
for f in "$tree"/bin/* "$tree"/bin/*/*; do
  [ -f "$f" ] && [ -x "$f" ] && file -b "$f" | grep -q ELF && objects+=(-object "$f")
done
# The first object is the one llvm-cov names; the rest count as well.
llvm-cov export -summary-only -instr-profile "$tree/coverage.profdata" "${objects[@]:1}" \
  -ignore-filename-regex="(/$tree/|/tests/|/usr/)" >"$tree/coverage.json"
llvm-cov report -instr-profile "$tree/coverage.profdata" "${objects[@]:1}" \
  -ignore-filename-regex="(/$tree/|/tests/|/usr/)" >"$tree/coverage.txt"
python3 - "$tree/coverage.json" "$PWD" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
root = sys.argv[2].rstrip('/') + '/'
rooms = {}
for f in data['data'][0]['files']:
    room = f['filename'].removeprefix(root).split('/')[0]
    lines = f['summary']['lines']
    covered, count = rooms.get(room, (0, 0))
    rooms[room] = (covered + lines['covered'], count + lines['count'])
print(f"{'room':10} {'lines':>7} {'covered':>8}")
for room in sorted(rooms):
    covered, count = rooms[room]
    print(f"{room:10} {count:7} {covered:8}  {100.0 * covered / max(count, 1):5.1f} %")
EOF
echo "per file: $tree/coverage.txt"
