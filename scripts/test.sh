#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
build_project
cd "$BUILD"
# Most tests wait on the simulated serial line rather than compute, so twice
# as many run at once as there are cores.
QT_QPA_PLATFORM=offscreen as_build_user ctest --output-on-failure --parallel "$(( $(nproc) * 2 ))"
