#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brennick.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
build_project brennick
exec "$BUILD/bin/brennick" "$@"
