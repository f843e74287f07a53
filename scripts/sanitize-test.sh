#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own and runs every test under them: unit, window and end-to-end
# tests, the monkey test and the short run of mutated data stores. Any sanitizer
# finding fails the test that met it: the test programs stop at the first one, and
# a finding inside the data reader process stops the program that started it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_SANITIZE_BUILD_DIR:-$root/build-sanitize}
start=$(date +%s)

# Qt, fontconfig and glib keep memory until the end of the process by design;
# leak reports would be theirs, so only memory errors and undefined behaviour count.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON \
    -DVEXA_BUILD_BENCH=OFF "${launcher[@]}" ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 900
echo "sanitizer build and tests: $(($(date +%s) - start)) s"
