#!/usr/bin/env bash
# The web edition: installs what is missing (the run and web sets of packages, and
# the page's npm packages from web/package-lock.json), builds the data tool and the
# sample Data folder in build/, the core modules with emscripten in build-web/core
# and build-web/core-threads, and the site in build-web/site, then serves the site.
#   scripts/web.sh [--build] [--port N]
#     --build   build only, do not serve
#     --port N  serve on http://127.0.0.1:N (8080 without it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_BUILD_DIR:-$root/build}
web_dir=$root/build-web
site=$web_dir/site
serve=1
port=8080
while [ $# -gt 0 ]; do
    case $1 in
        --build) serve=0 ;;
        --port)
            [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
            port=$2
            shift
            ;;
        *)
            echo "usage: scripts/web.sh [--build] [--port N]" >&2
            exit 2
            ;;
    esac
    shift
done
case $port in
    '' | *[!0-9]*) echo "web.sh: --port needs a number, not '$port'" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" run web
# Debian's emscripten finds acorn here; its Node.js output needs no fetch of its own.
export NODE_PATH=/usr/share/nodejs
# Two jobs at most: emscripten's optimiser is heavy on a small machine.
jobs=${VEXA_WEB_JOBS:-2}

# The data tool, the sample Data folder, the code page table and the drawn pictures
# and icons, in the desktop build
# (configured for the programs alone when there is none yet).
native=(vexadata sample_data vexa-cp936-table vexa_resources vexa_icons)
if [ -e "$build_dir/CMakeCache.txt" ]; then
    cmake --build "$build_dir" -j "$jobs" --target "${native[@]}"
else
    VEXA_BUILD_DIR=$build_dir "$root/scripts/build.sh" run --target "${native[@]}"
fi
mkdir -p "$web_dir"
"$build_dir/bin/vexa-cp936-table" "$web_dir/cp936-table.inc"

# The core module: the libraries without Qt, with the integer extended type (the
# WebAssembly machine has no 80-bit reals) and the code page table (its C library has
# no code page 936); in build-web/core-threads the same with threads, which the
# optimizer's worker loads where the page is cross-origin isolated.
source "$root/scripts/compiler-cache.sh"
for variant in core core-threads; do
    threads=OFF
    [ "$variant" = core-threads ] && threads=ON
    emcmake cmake -S "$root" -B "$web_dir/$variant" -DCMAKE_BUILD_TYPE=Release -DVEXA_CORE_ONLY=ON \
        -DVEXA_SOFT_EXTENDED=ON -DVEXA_BUILD_TESTS=OFF -DVEXA_CP936_TABLE="$web_dir/cp936-table.inc" \
        -DVEXA_WEB_THREADS="$threads" "${launcher[@]}" \
        ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
    cmake --build "$web_dir/$variant" -j "$jobs" --target vexa-core
done

# The site: the modules, the sample tables and pictures, the page.
rm -rf "$site"
mkdir -p "$site"
cp "$web_dir/core/bin/vexa-core.js" "$web_dir/core/bin/vexa-core.wasm" "$site/"
cp "$web_dir/core-threads/bin/"vexa-core-threads{.js,.wasm,.worker.js} "$site/"
"$build_dir/bin/vexadata" export-web --data "$build_dir/bin/Data" --out "$site/data"
# The English catalogue of the desktop program, as the page reads it.
node "$root/web/catalogue.mjs" "$root/ui/translations/vexasim_en.ts" "$site/i18n/en.json"
# The pictures the desktop program draws into itself (the skill list's), and its icon.
mkdir -p "$site/images"
cp "$build_dir"/resources/generated/images/{spell*.jpg,skilllist-portrait.jpg} "$site/images/"
for size in 48 128 256; do
    cp "$build_dir/resources/hicolor/${size}x$size/apps/vexasim.png" "$site/images/icon-$size.png"
done
if [ ! -d "$root/web/node_modules" ] ||
    [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
    (cd "$root/web" && npm ci --no-audit --no-fund --ignore-scripts)
fi
node "$root/web/build.mjs" "$site"

if [ "$serve" -eq 1 ]; then
    exec node "$root/web/serve.mjs" --root "$site" --port "$port"
fi
echo "web.sh: the site is in $site"
