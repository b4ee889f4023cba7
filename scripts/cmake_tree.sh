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
  # A tree configured with these very arguments, since the last change of the
  # installed packages (which its searches for programs depend on), is left to
  # its build, which configures again when a CMake file changed: configuring
  # anyway took a third of a second of every quick run of the tests.
  local stamp=$tree/vyrn-configured-with wanted
  wanted=$(printf '%s\n' "$PWD" "$(stat -c %Y /var/lib/dpkg/status 2>/dev/null || true)" "$@")
  if [ ${#fresh[@]} -eq 0 ] && [ -f "$tree/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    return 0
  fi
  rm -f "$stamp"
  cmake -S . -B "$tree" -G Ninja "${fresh[@]}" "$@" && printf '%s\n' "$wanted" >"$stamp"
}
