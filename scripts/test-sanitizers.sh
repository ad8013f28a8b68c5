#!/usr/bin/env bash
# Builds in build-sanitizers/ with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test; a sanitizer's first report ends that test with a
# failure (LeakSanitizer passes over what Qt itself keeps: lsan-qt.supp).
# Takes far longer than test.sh: run it before a release and after a change
# to the link, the stores or object lifetimes.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL override the default
# of one build job and one test per core.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages

BUILD="$ROOT/build-sanitizers"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 keeps the stacks of the reports readable at a bearable speed.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$SANITIZE" \
    -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" \
    -DBRENNICK_BUILD_BENCH=OFF -DBRENNICK_TEST_TIMEOUT=900
cmake --build "$BUILD" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-qt.supp:print_suppressions=0"
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
