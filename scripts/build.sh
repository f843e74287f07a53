#!/usr/bin/env bash
# Installs what is missing, then configures and builds VexaSim in build/.
# Extra arguments go to the build step (for example a target name).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build_dir=${VEXA_BUILD_DIR:-$root/build}
launcher=()
if command -v ccache >/dev/null; then
    # Where a compiler cache is installed, rebuilds of other checkouts reuse it:
    # its keys hold paths relative to the checkout.
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# VEXA_WERROR=ON (as CI sets it) makes warnings errors.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "$@"
