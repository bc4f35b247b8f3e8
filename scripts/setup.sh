# Shared by ./play and ./test: installs what is missing and builds. Source it from the project's root.

# What it takes to build and play.
game_packages=(
  clang-19 cmake ninja-build ccache mold pkg-config python3
  libsdl2-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 libfreetype-dev libharfbuzz-dev libpng-dev
  nlohmann-json3-dev libboost1.81-dev libpugixml-dev libxxhash-dev libsqlite3-dev
  libcli11-dev libfmt-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  libwebp-dev webp librsvg2-bin fonts-wqy-microhei abcmidi fluidsynth musescore-general-soundfont-small sox
)
# What the checks and tests take besides.
test_packages=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 xvfb xauth xdotool)

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local wanted=("$@") missing=() package
  command -v npm >/dev/null || wanted+=(npm ca-certificates)

  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. Tavrin needs the equivalents of:" >&2
    echo "  ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_fonts_and_icons() {
  local installed=node_modules/.installed-lock.json
  if ! cmp -s package-lock.json $installed; then
    npm ci --no-audit --no-fund --ignore-scripts
    cp package-lock.json $installed
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
