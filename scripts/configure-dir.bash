# Sourced by the build scripts: configure_dir DIR CMAKE-ARGS... configures
# the project in DIR with the Ninja generator. A directory that an earlier
# build configured with another generator is cleared first, since CMake
# refuses to switch generators in place.
configure_dir() {
  local dir=$1
  shift
  if [[ -f "$dir/CMakeCache.txt" ]] &&
     ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -S . -B "$dir" -G Ninja "$@"
}
