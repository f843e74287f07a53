#!/usr/bin/env bash
# Installs what is missing of the sets of packages (run, test and web), builds everything
# and runs every test with CTest, after a short fuzzing run of the data store reader,
# then builds the web edition and runs its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
"$root/scripts/fuzz-smoke.sh"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 900
# The web edition: its site built with emscripten, then the module's API under Node,
# against the desktop program just built, and the page in Chromium.
"$root/scripts/web.sh" --build
# Each of them runs here: one that skipped for want of a tool fails the run.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
VEXA_DESKTOP_BIN="$build_dir/bin" node --no-experimental-fetch --test --test-reporter=tap \
    "$root/web/test/" | tee "$report"
# Node's TAP reporter closes with "# skipped N" (older versions: "# skip N").
if ! grep -qE '^# skip(ped)? 0$' "$report"; then
    echo "test.sh: web tests were skipped (see the lines marked # SKIP above)" >&2
    exit 1
fi
