# Sourced by the other scripts. vyrn_configure TREE [cmake options...]
# configures TREE from this source tree with Ninja; a tree made earlier with
# another generator or C++ compiler is configured afresh (its objects are
# built again once).
vyrn_configure() {
  local tree=$1
  shift
  local fresh=() cache=$tree/CMakeCache.txt option compiler
  if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    fresh=(--fresh)
  fi
  for option in "$@"; do
    if [[ $option == -DCMAKE_CXX_COMPILER=* ]] && [ -f "$cache" ]; then
      compiler=$(command -v "${option#*=}" || true)
      grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=${compiler:-${option#*=}}" "$cache" || fresh=(--fresh)
    fi
  done
  cmake -S . -B "$tree" -G Ninja "${fresh[@]}" "$@"
}
