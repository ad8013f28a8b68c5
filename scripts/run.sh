#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brennick.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
build_project brennick
if building_for_another_user; then
  # A window started as root would keep its settings in root's home and
  # could not be reached from the user's desktop session.
  echo "Brennick is built. Start it as $BUILD_USER, not as root:"
  echo "  $ROOT/scripts/run.sh"
  exit 0
fi
exec "$BUILD/bin/brennick" "$@"
