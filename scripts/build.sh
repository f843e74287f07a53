#!/usr/bin/env bash
# Installs what is missing, then configures and builds VexaSim in build/.
#   scripts/build.sh [ARGS...]      everything: the programs, the tests and benchmarks
#                                   (the packages of both sets, run and test)
#   scripts/build.sh run [ARGS...]  the programs and the sample data, with the packages
#                                   of the run set alone
# ARGS go to the build step (for example --target vexasim).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = run ]; then
    shift
    "$root/scripts/install-deps.sh" run
    parts=(-DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCH=OFF)
else
    "$root/scripts/install-deps.sh" run test
    parts=(-DVEXA_BUILD_TESTS=ON -DVEXA_BUILD_BENCH=ON)
fi
build_dir=${VEXA_BUILD_DIR:-$root/build}
source "$root/scripts/compiler-cache.sh"
# VEXA_WERROR=ON (as CI sets it) makes warnings errors.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${parts[@]}" "${launcher[@]}" \
    ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "$@"
