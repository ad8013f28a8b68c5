# Shared by run.sh and test.sh: installs the Debian packages that are missing
# (only those) and builds the project in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(
  build-essential cmake
  qtbase5-dev libqt5serialport5-dev
  fonts-liberation fonts-inconsolata fonts-dejavu-core
  git                               # the Debian package's version counts commits
  dpkg-dev file desktop-file-utils  # the Debian package (dpkg-shlibdeps needs file) and its check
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

# The user whose build this is. Run by root (sudo, or a root shell), it is
# whoever called sudo, else the owner of the checkout: root installs what is
# missing, but builds nothing in that user's folder, so build/ stays theirs.
# Root only when root owns the checkout too (a machine used as root alone).
BUILD_USER="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    BUILD_USER="$SUDO_USER"
  else
    BUILD_USER="$(stat -c %U "$ROOT")"
  fi
fi

building_for_another_user() {
  [ "$(id -u)" -eq 0 ] && [ "$BUILD_USER" != root ]
}

# as_build_user command...: runs the command as BUILD_USER, with that user's
# home folder (so the tests' and the program's files go there, not to root's).
as_build_user() {
  if building_for_another_user; then
    local home
    home="$(getent passwd "$BUILD_USER" | cut -d: -f6)"
    runuser -u "$BUILD_USER" -- env -u XDG_RUNTIME_DIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
        HOME="$home" USER="$BUILD_USER" LOGNAME="$BUILD_USER" "$@"
  else
    "$@"
  fi
}

# build_project [target ...]: builds the named targets, or everything.
# Without debug information: the program and its hundred test programs build
# and link in far less time (scripts/test-sanitizers.sh keeps it).
build_project() {
  if building_for_another_user && [ -e "$BUILD" ]; then
    # An earlier run as root may have left build/ to root.
    chown -R "$BUILD_USER": "$BUILD"
  elif [ -e "$BUILD" ] && [ ! -w "$BUILD" ]; then
    echo "$BUILD belongs to $(stat -c %U "$BUILD"), not to $(id -un). Give it back with:" >&2
    echo "  sudo chown -R $(id -un): $BUILD" >&2
    exit 1
  fi
  as_build_user cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
  local targets=()
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  as_build_user cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}"
}
