#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds with warnings as errors, and runs every
# test: unit and widget tests, end-to-end tests and a soak under Xvfb, on a headless Wayland
# compositor, the installed files and the Debian package; then, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the unit tests once more and the program under a monkey soak of
# three seeds; last, the fuzz targets (built in the same tree when clang is there) for half a
# minute each, as many at a time as there are processors. Each phase says what it is and about
# how long it takes; at the end, also after a failure, a table lists the phases with their
# times and results.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/phases.sh
trap phases_report EXIT
phase "Packages: installing what is missing" "a few minutes, only when some are missing"
scripts/deps.sh --test
jobs=$(nproc)

phase "Build" "about 6 minutes on two quiet cores from scratch"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_WERROR=ON -DQX_BUILD_TESTS=ON \
    -DQX_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$jobs" | show_progress
phase "Tests: unit, widget, end-to-end, soak, package" "about 3.5 minutes on two cores"
# The resident-size soak (label "long", 60,000 events) runs by hand: see the README.
ctest --test-dir build --output-on-failure -j"$jobs" -LE 'long|lint'
phase "Naming check (clang-tidy over every source)" "about 6 minutes on two cores"
ctest --test-dir build --output-on-failure -L lint

# The sanitizer build: with clang it also holds the fuzz targets (one build instead of two);
# without clang, the unit tests and the soak only.
sanitize=(-DCMAKE_BUILD_TYPE=Debug -DQX_WERROR=ON -DQX_SANITIZE=ON -DQX_BUILD_BENCH=OFF)
fuzz=false
if command -v clang++ >/dev/null; then
    sanitize+=(-DCMAKE_CXX_COMPILER=clang++ -DQX_FUZZ=ON)
    fuzz=true
else
    echo "clang++ is missing: the fuzz targets are skipped"
fi
phase "Sanitizer build (AddressSanitizer, UBSan, the fuzz targets)" \
    "about 4.5 minutes on two cores from scratch"
cmake -S . -B build-sanitize "${sanitize[@]}" >/dev/null
cmake --build build-sanitize -j"$jobs" | show_progress
phase "Sanitizer tests and soak" "about 2 minutes on two cores"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -L unit
ctest --test-dir build-sanitize --output-on-failure -L soak

if $fuzz; then
    phase "Fuzzing: every target for half a minute" "about 1.5 minutes"
    # Half a minute per target, run side by side: a check that the targets run and that the
    # corpora hold no known finding. The long runs are by hand (README).
    QX_FUZZ_BUILD=build-sanitize scripts/fuzz.sh -t 30
fi
phases_done
