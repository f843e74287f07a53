#!/usr/bin/env bash
# Installs the Debian packages of one or more sets; only what is missing is installed,
# and nothing happens on a machine that has it all.
#   run   building vexasim, vexadata, the data reader and the sample data (with the
#         English catalogue, made by Qt's Linguist tools), and showing the program's
#         Chinese texts
#   test  everything else the tests, benchmarks, fuzzing and packaging checks need
#   web   the web edition: the WebAssembly compiler, Node.js with npm for the page's
#         bundler and tests, and a browser without a window for its tests in a browser
# Usage: scripts/install-deps.sh [run] [test] [web]   (no set: run and test)
# A compiler cache (ccache) is used when present but installed by neither set.
set -euo pipefail

run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools
    mdbtools-dev libglib2.0-dev
    libgif-dev
    fonts-noto-cjk
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    mdbtools locales
    appstream desktop-file-utils lintian dpkg-dev file python3
    xvfb xauth xdotool dbus at-spi2-core python3-pyatspi
)
# Debian's emscripten needs acorn, which it finds on NODE_PATH=/usr/share/nodejs.
# A Node.js that brings its own npm (as NodeSource's does) conflicts with Debian's
# npm package, which is then left out.
web_packages=(emscripten node-acorn nodejs chromium)
command -v npm >/dev/null || web_packages+=(npm)

sets=("$@")
[ ${#sets[@]} -ne 0 ] || sets=(run test)
packages=()
for set in "${sets[@]}"; do
    case $set in
        run) packages+=("${run_packages[@]}") ;;
        test) packages+=("${test_packages[@]}") ;;
        web) packages+=("${web_packages[@]}") ;;
        *)
            echo "install-deps: unknown set '$set' (run, test or web)" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests write JSON and CSV under a locale with a decimal comma.
case " ${sets[*]} " in
    *" test "*)
        if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
            echo "Generating the locale de_DE.UTF-8"
            "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
            "${sudo_cmd[@]}" locale-gen
        fi
        ;;
esac
