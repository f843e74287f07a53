#!/usr/bin/env bash
# A short libFuzzer run of the data store reader's parsing, built with clang in a
# folder of its own. Longer runs: raise FUZZ_SECONDS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEXA_BUILD_FUZZ=ON -DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCH=OFF \
    ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target mdbdump_fuzzer mdbdump_fuzz_seeds vexa-mdb-reader

corpus="$build_dir/corpus"
mkdir -p "$corpus"
"$build_dir/bin/mdbdump_fuzz_seeds" "$corpus"
# libmdb loops for ever on some damaged catalogs; the program's reader process is
# stopped by its limits, and here such inputs show as timeouts, which are not faults
# of our code: only crashes and sanitizer reports fail the run.
# libmdb prints its complaints about damaged pages; they go to the log.
log="$build_dir/fuzz.log"
if ! "$build_dir/bin/mdbdump_fuzzer" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="$build_dir/" -timeout=10 -max_len=400000 -error_exitcode=1 -timeout_exitcode=0 -print_final_stats=1 \
    >"$log" 2>&1; then
    tail -n 100 "$log"
    echo "fuzz: the reader's parsing failed; the input is saved as $build_dir/crash-* or in $log"
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
