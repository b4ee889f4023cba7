#!/usr/bin/env bash
# Builds both Debian packages from a Release build of the source tree,
# unpacks them the way dpkg would, and checks what a user gets: lint, menu
# entry, AppStream data, icons, and programs that run from the unpacked tree
# with nothing of the build tree left. The Release tree is kept for the next
# run, so only what changed is built again; it is moved out of the way while
# the unpacked programs run.
# Usage: test_packaging.sh SOURCE_DIR PROJECT_VERSION RELEASE_TREE
set -euo pipefail
# A check reads a command's whole output (grep <<<"$(…)"): with pipefail,
# `producer | grep -q` fails whenever grep ends before the producer has written.

source_dir=$(cd "$1" && pwd)
version=$2
build=$3
app_id=example.vyrn.FirmwareUpdater
private_dir=usr/lib/vyrn-updater
hicolor_sizes=(16 22 24 32 36 48 64 72 96 128 192 256 512)
# The command-line program's exit code when the device library is missing.
exit_no_library=70

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($SECONDS s)"; }

for tool in ninja cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file readelf ldd; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup.sh test"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vyrn-packaging.XXXXXX")
away=$build.away # the Release tree while the unpacked programs run
# A run stopped while the tree was away left it there.
if [ -d "$away" ] && [ ! -d "$build" ]; then
  mv "$away" "$build"
fi
rm -rf "$away"
trap 'rm -rf "$work"; if [ -d "$away" ]; then mv "$away" "$build"; fi' EXIT
root=$work/root            # both packages, as installed together
root_main=$work/root-main  # vyrn-updater alone: no device library

step "configure and build (Release)"
# Ninja configures the tree again by itself when a CMake file changed. The
# tests are built here too: this is the one GCC tree the tests have (the
# sanitizer tree is Clang's, which reads precompiled headers lazily and so
# hides a header a target cannot include), and they are not packaged.
if [ ! -f "$build/build.ninja" ] || ! grep -qx 'BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt"; then
  rm -rf "$build"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DVYRN_WERROR=ON >/dev/null
fi
cmake --build "$build" -j"$(nproc)" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build"; }

step "cpack -G DEB"
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
main_deb=$(echo "$build"/vyrn-updater_*.deb)
sim_deb=$(echo "$build"/vyrn-updater-sim_*.deb)
[ -f "$main_deb" ] && [ -f "$sim_deb" ] || fail "expected vyrn-updater and vyrn-updater-sim packages in $build"
mv "$main_deb" "$sim_deb" "$work/"
main_deb=$work/$(basename "$main_deb")
sim_deb=$work/$(basename "$sim_deb")
echo "built: $(basename "$main_deb") $(basename "$sim_deb") ($(du -k "$main_deb" "$sim_deb" | awk '{s+=$1} END {print s}') KiB)"
# Whatever the programs need must come from the unpacked packages from here on.
mv "$build" "$away"

step "control fields"
for deb in "$main_deb" "$sim_deb"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$(basename "$deb"): version is not the project's $version"
done
# Empty Depends means dpkg-shlibdeps didn't run: the package would install without Qt.
grep -q 'libqt5widgets5' <<<"$(dpkg-deb -f "$main_deb" Depends)" || fail "vyrn-updater doesn't depend on Qt Widgets"
grep -q 'fonts-liberation2' <<<"$(dpkg-deb -f "$main_deb" Depends)" || fail "vyrn-updater doesn't depend on the Arial-metric fonts"
sim_depends=$(dpkg-deb -f "$sim_deb" Depends)
for needed in "vyrn-updater (= $version)" libqt5core5a zlib1g; do
  [[ $sim_depends == *"$needed"* ]] || fail "vyrn-updater-sim doesn't depend on $needed: $sim_depends"
done
grep -q 'SIMULATES the mouse' <<<"$(dpkg-deb -f "$sim_deb" Description)" || fail "vyrn-updater-sim's description doesn't say it simulates the mouse"

step "the changelog and the AppStream releases name this version"
dpkg-deb -x "$main_deb" "$root_main"
changelog_version=$(gzip -dc "$root_main/usr/share/doc/vyrn-updater/changelog.gz" | sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "changelog's newest entry is $changelog_version, not $version"
# The window's built-in faces travel with their licence.
grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$root_main/usr/share/doc/vyrn-updater/liberation-fonts.copyright" ||
  fail "vyrn-updater lacks the licence of its built-in fonts"
metainfo=$root_main/usr/share/metainfo/$app_id.metainfo.xml
release_version=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$release_version" = "$version" ] || fail "metainfo's newest release is $release_version, not $version"

step "which package holds what"
main_files=$(dpkg-deb -c "$main_deb" | awk '{print $6}')
sim_files=$(dpkg-deb -c "$sim_deb" | awk '{print $6}')
if grep -q 'libdc\.so' <<<"$main_files"; then
  fail "vyrn-updater must not carry a device library"
fi
for path in ./$private_dir/libdc.so ./usr/bin/vyrn-image ./usr/bin/vyrn-sim ./usr/share/man/man1/vyrn-sim.1.gz \
    ./$private_dir/vyrn-replay ./usr/bin/vyrn-replay ./usr/share/man/man1/vyrn-replay.1.gz \
    ./usr/share/vyrn-updater/update.bin; do
  grep -qxF "$path" <<<"$sim_files" || fail "vyrn-updater-sim lacks $path"
done

grep -qxF ./usr/share/vyrn-updater/vyrn-update.schema.json <<<"$main_files" ||
  fail "vyrn-updater lacks the JSON schema of vyrn-update"

step "purge removes root's records, and nothing else"
scripts=$work/control-main
dpkg-deb -e "$main_deb" "$scripts"
[ -x "$scripts/postrm" ] || fail "vyrn-updater has no postrm to purge root's records"
state=/var/lib/vyrn-updater
purged=$work/purged
mkdir -p "$purged$state" "$purged/elsewhere"
for made in firmware-records.jsonl firmware-records.jsonl.lock firmware-records.jsonl.Ab12Cd; do
  echo '{}' >"$purged$state/$made"
done
DPKG_ROOT=$purged sh "$scripts/postrm" purge || fail "postrm purge failed"
[ ! -e "$purged$state" ] || fail "purge left $state: $(ls -A "$purged$state")"
# Someone else's file stays, and so does the folder holding it; remove and
# upgrade keep the records.
mkdir -p "$purged$state"
echo '{}' >"$purged$state/firmware-records.jsonl"
echo mine >"$purged$state/notes.txt"
for action in remove upgrade; do
  DPKG_ROOT=$purged sh "$scripts/postrm" "$action" || fail "postrm $action failed"
  [ -f "$purged$state/firmware-records.jsonl" ] || fail "postrm $action removed root's records"
done
DPKG_ROOT=$purged sh "$scripts/postrm" purge || fail "postrm purge failed"
[ -f "$purged$state/notes.txt" ] && [ ! -e "$purged$state/firmware-records.jsonl" ] ||
  fail "purge must remove the records and keep notes.txt: $(ls -A "$purged$state")"
# A link in the folder's place is not followed.
rm -rf "${purged:?}$state"
echo '{}' >"$purged/elsewhere/firmware-records.jsonl"
ln -s "$purged/elsewhere" "$purged$state"
DPKG_ROOT=$purged sh "$scripts/postrm" purge || fail "postrm purge failed"
[ -f "$purged/elsewhere/firmware-records.jsonl" ] || fail "purge followed a link in the state folder's place"

step "lintian"
# Kept warning: CPack calls ldconfig for any library below /usr/lib, although
# ours is in a private folder ldconfig never reads; the call is harmless.
lintian --fail-on error,warning --suppress-tags maintscript-calls-ldconfig "$main_deb" "$sim_deb"
# Lintian reports missing hardening as information only; the programs parse
# files and run as root under Ansible, so none of it may be missing.
hardening=$(lintian --display-info --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie "$main_deb" "$sim_deb" || true)
[ -z "$hardening" ] || fail "built without Debian's hardening: $hardening"

step "udev rule"
rules=./usr/lib/udev/rules.d/70-vyrn-303.rules
grep -qxF "$rules" <<<"$main_files" || fail "vyrn-updater lacks $rules"
rules_text=$(dpkg-deb --fsys-tarfile "$main_deb" | tar -xO "$rules")
for product in 1007 ff12; do
  grep -qE "idVendor\}==\"258a\".*idProduct\}==\"$product\".*TAG\+=\"uaccess\"" <<<"$rules_text" \
    || fail "the udev rule gives the seat's user no access to 258a:$product"
done

step "desktop entry, AppStream data, icons"
dpkg-deb -x "$main_deb" "$root"
dpkg-deb -x "$sim_deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
grep -qx 'Exec=vyrn-updater %f' "$desktop" || fail "the desktop entry doesn't start vyrn-updater with a file"
[ -x "$root/usr/bin/vyrn-updater" ] || fail "the desktop entry's command isn't on PATH"
# Only the id's top-level domain, reserved for examples, is unknown to the validator.
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml"
# The tree check also proves the metainfo's launchable names the desktop entry shipped.
appstreamcli validate-tree --no-net --override=cid-maybe-not-rdns=pedantic "$root"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in "${hicolor_sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  grep -q "PNG image data, $size x $size," <<<"$(file "$png")" || fail "no ${size} px icon $icon: $(file "$png")"
  png=$root/usr/share/icons/hicolor/${size}x${size}@2/apps/$icon.png
  twice=$((size * 2))
  grep -q "PNG image data, $twice x $twice," <<<"$(file "$png")" || fail "no ${size}@2 icon $icon: $(file "$png")"
done

step "programs find their libraries, none in the build tree"
mapfile -t elves < <(find "$root" -type f -exec file {} + | grep ': *ELF' | cut -d: -f1)
[ ${#elves[@]} -ge 3 ] || fail "expected at least vyrn-updater, libdc.so and vyrn-image, found: ${elves[*]}"
for elf in "${elves[@]}"; do
  search_path=$(readelf -d "$elf" | grep -E '\((RPATH|RUNPATH)\)' || true)
  if grep -qE "$work|$source_dir|$build" <<<"$search_path"; then
    fail "$elf searches the build tree: $search_path"
  fi
  libraries=$(env -u LD_LIBRARY_PATH ldd "$elf")
  if grep -qE "not found|$work|$source_dir|$build" <<<"$libraries"; then
    fail "$elf: $libraries"
  fi
done
if grep -rlaE "$work|$source_dir|$build" "$root"; then
  fail "the files above name the build or source tree"
fi
for link in "$root"/usr/bin/*; do
  [ -e "$link" ] || fail "dangling link $link -> $(readlink "$link")"
done

step "run from the unpacked tree"
cd "$work"
sample=$root/usr/share/vyrn-updater/update.bin
env -u LD_LIBRARY_PATH "$root/usr/bin/vyrn-image" -o "$work/image.bin" || fail "unpacked vyrn-image"
# Every image has the same size, so this also shows the sample is an image.
[ "$(stat -c %s "$work/image.bin")" = "$(stat -c %s "$sample")" ] || fail "the sample isn't an image vyrn-image makes"
env -u LD_LIBRARY_PATH "$root/usr/bin/vyrn-sim" --state "$work/mouse.state" unplug || fail "unpacked vyrn-sim"
grep -qx 'mice=0' "$work/mouse.state" || fail "vyrn-sim did not unplug the mouse in its state file"
replayed=$(env -u LD_LIBRARY_PATH "$root/usr/bin/vyrn-replay" --image "$sample" "$source_dir/tests/recordings/success.log") \
  || fail "unpacked vyrn-replay: $replayed"
grep -qx 'same calls, same outcome' <<<"$replayed" || fail "unpacked vyrn-replay said: $replayed"
# The window answers --help and --version on the terminal, with no display to open.
grep -qF "vyrn-updater $version" <<<"$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/vyrn-updater" --version)" \
  || fail "vyrn-updater --version doesn't print $version without a display"
grep -qF -- "--lang <code>" <<<"$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/vyrn-updater" --help)" \
  || fail "vyrn-updater --help doesn't list --lang"
page=$(gzip -dc "$root/usr/share/man/man1/vyrn-updater.1.gz")
grep -qF -- '\-\-lang' <<<"$page" || fail "vyrn-updater's manual page doesn't mention --lang"
if [ -x "$root/$private_dir/vyrn-update" ]; then
  [ -e "$root/usr/share/man/man1/vyrn-update.1.gz" ] || fail "no manual page for vyrn-update"
  page=$(gzip -dc "$root/usr/share/man/man1/vyrn-update.1.gz")
  ! grep -qF '??' <<<"$page" || fail "vyrn-update's manual page has lost characters (??)"
  for command in info status flash; do
    grep -A1 -x '\.TP' <<<"$page" | grep -qx "$command" || fail "vyrn-update's manual page has no paragraph of its own for $command"
  done
  grep -qF "$version" <<<"$(env -u LD_LIBRARY_PATH "$root/usr/bin/vyrn-update" --version)" \
    || fail "vyrn-update --version doesn't print $version"
  # Through the /usr/bin link, from another folder: it must load the unpacked
  # simulated library from its own folder.
  env -u LD_LIBRARY_PATH VYRN_SIM= "$root/usr/bin/vyrn-update" info --image "$sample" \
    || fail "vyrn-update info against the unpacked simulated mouse"
  # Installed, nothing lies beside the program: the sample is found in the data folders.
  found=$(env -u LD_LIBRARY_PATH VYRN_SIM= XDG_DATA_HOME="$work/no-data" XDG_DATA_DIRS="$root/usr/share" \
    "$root/usr/bin/vyrn-update" info --json) || fail "vyrn-update info without --image: $found"
  grep -qF "\"path\":\"$sample\"" <<<"$found" || fail "vyrn-update did not find the installed sample: $found"
  status=0
  env -u LD_LIBRARY_PATH VYRN_SIM= "$root_main/usr/bin/vyrn-update" info --image "$sample" || status=$?
  [ "$status" -eq "$exit_no_library" ] \
    || fail "vyrn-update without a device library exited $status, not $exit_no_library"
else
  echo "SKIPPED: vyrn-update is not in the package yet; its --version, info and missing-library runs were not checked"
fi

echo "packages fine ($SECONDS s)"
