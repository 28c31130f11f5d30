# Sourced by ./play and ./test: sets up a build folder, also one that was moved or copied with the project.

# is_configured FOLDER: whether it was set up, and in the place where it is now.
is_configured() {
  [[ -f $1/build.ninja && $(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$1/CMakeCache.txt") -ef $1 ]]
}

# configure FOLDER [OPTION...]: CMake refuses a cache that names another place. It forgets the place, and keeps the settings.
configure() {
  if [[ -f $1/CMakeCache.txt ]] && ! is_configured "$1"; then
    sed -i '/^CMAKE_CACHEFILE_DIR:/d; /^CMAKE_HOME_DIRECTORY:/d' "$1/CMakeCache.txt"
  fi
  cmake -S . -B "$1" -G Ninja "${@:2}"
}
