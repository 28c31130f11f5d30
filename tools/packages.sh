# Sourced by ./play and ./test: the Debian packages that they need, and how to get them.

play_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
               libcurl4-openssl-dev ca-certificates nlohmann-json3-dev librsvg2-dev libstb-dev libzstd-dev)
test_packages=("${play_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libcadical-dev
               zlib1g-dev xvfb xauth xdotool)

# Installs those of the packages that are missing. Off Debian it can only name them.
install_missing() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
