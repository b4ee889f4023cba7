# Sourced by the other scripts. vyrn_configure TREE [cmake options...]
# configures TREE from this source tree with Ninja; a tree made earlier with
# another generator is configured afresh (its objects are built again once).
vyrn_configure() {
  local tree=$1
  shift
  local fresh=()
  if [ -f "$tree/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$tree/CMakeCache.txt"; then
    fresh=(--fresh)
  fi
  cmake -S . -B "$tree" -G Ninja "${fresh[@]}" "$@"
}
