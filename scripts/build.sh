#!/usr/bin/env bash
# Installs what is missing, then configures and builds VexaSim in build/.
# Extra arguments go to the build step (for example a target name).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build_dir=${VEXA_BUILD_DIR:-$root/build}
source "$root/scripts/compiler-cache.sh"
# VEXA_WERROR=ON (as CI sets it) makes warnings errors.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "$@"
