# Sourced by the other scripts. vyrn_configure TREE [cmake options...]
# configures TREE from this source tree with Ninja; a tree made earlier with
# another generator or C++ compiler is configured afresh (its objects are
# built again once).
vyrn_configure() {
  local tree=$1
  shift
  local fresh=() cache=$tree/CMakeCache.txt option given found
  if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    fresh=(--fresh)
  fi
  # The cache names the compiler as found (/usr/bin/clang++) after a fresh
  # configure and as given (clang++) after one that kept it: the same
  # compiler. Taking one for another configured every second run afresh.
  for option in "$@"; do
    if [[ $option == -DCMAKE_CXX_COMPILER=* ]] && [ -f "$cache" ]; then
      given=${option#*=}
      found=$(command -v "$given" || echo "$given")
      sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache" | grep -qxF -e "$given" -e "$found" || fresh=(--fresh)
    fi
  done
  cmake -S . -B "$tree" -G Ninja "${fresh[@]}" "$@"
}
