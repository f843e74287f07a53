#!/usr/bin/env bash
# Installs what is missing of both sets of packages (run and test), builds everything
# and runs every test with CTest, after a short fuzzing run of the data store reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
"$root/scripts/fuzz-smoke.sh"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 900
