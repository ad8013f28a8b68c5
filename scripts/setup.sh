# Shared by run.sh and test.sh: installs the Debian packages that are missing
# (only those) and builds the project in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
  build-essential cmake
  qtbase5-dev libqt5serialport5-dev
  fonts-liberation fonts-inconsolata
  dpkg-dev desktop-file-utils   # the Debian package and its check
)

install_missing_packages() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  # sudo drops DEBIAN_FRONTEND from the environment; env passes it through.
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# build_project [target ...]: builds the named targets, or everything.
# Without debug information: the program and its hundred test programs build
# and link in far less time (scripts/test-sanitizers.sh keeps it).
build_project() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}"
}
