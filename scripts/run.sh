#!/usr/bin/env bash
# Installs what is missing of the run set, builds VexaSim with its sample data and
# starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" run --target vexasim sample_data
exe="$build_dir/bin/vexasim"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe" "$@"
fi

# No display: run the program offscreen once and save what its window shows.
shot="$build_dir/vexasim-screenshot.png"
echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty)."
echo "Running VexaSim offscreen; the window is saved as $shot"
printf '' | QT_QPA_PLATFORM=offscreen "$exe" --script - --screenshot "$shot" "$@"
echo "Open $shot to see the window, or run this command again on a desktop."
