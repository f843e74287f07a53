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
# The web edition's tests, when scripts/web.sh has built its site: the module's API
# under Node, against the desktop program just built, and the page in Chromium.
if [ -e "$root/build-web/site/vexa-core.wasm" ]; then
    VEXA_DESKTOP_BIN="$build_dir/bin" node --no-experimental-fetch --test "$root/web/test/"
fi
