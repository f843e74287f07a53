#!/usr/bin/env bash
# A short libFuzzer run of the data store reader's parsing and of the other parsers
# of outside input (vexadata's CSV reader, the settings file reader, the text
# decoder, the extra-bonus number parser, the build code reader) and of the integer
# extended type against the x87, built with clang in a folder of its
# own. Longer runs: raise FUZZ_SECONDS (the reader) and PARSER_FUZZ_SECONDS (each
# of the others).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
parser_seconds=${PARSER_FUZZ_SECONDS:-10}
parsers="csv ini textdecode extranumber buildcode extended"

CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVEXA_BUILD_FUZZ=ON -DVEXA_BUILD_TESTS=OFF -DVEXA_BUILD_BENCH=OFF \
    ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target mdbdump_fuzzer mdbdump_fuzz_seeds vexa-mdb-reader \
    $(for p in $parsers; do printf '%s_fuzzer ' "$p"; done)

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

# The other parsers start from a few seeds of their kind; they run in memory, so
# a timeout is a fault here.
seeds="$build_dir/parser-seeds"
rm -rf "$seeds"
mkdir -p "$seeds/csv" "$seeds/ini" "$seeds/textdecode" "$seeds/extranumber" "$seeds/buildcode" \
    "$seeds/extended"
head -n 5 "$root/data/sample/heroes.csv" >"$seeds/csv/heroes"
printf 'a,"b ""c""",\r\n"multi\nline",,""\n' >"$seeds/csv/quoted"
printf '[MyConfig]\r\nTitle="VexaSim"\r\n; note\r\nShop12Name=\311\314\265\352\r\n' >"$seeds/ini/gbk"
printf '\377\376[\0M\0y\0]\0\r\0\n\0a\0=\0b\0' >"$seeds/ini/utf16"
printf '\357\273\277\344\270\255\r\nline' >"$seeds/textdecode/utf8"
printf '\376\377\116\055\000' >"$seeds/textdecode/utf16-odd"
printf '\326\320\316\304\201' >"$seeds/textdecode/gbk"
n=0
for number in '12' ' -3.5E2 ' '+.5' '4294967297' '1,5'; do
    n=$((n + 1))
    printf '%s' "$number" >"$seeds/extranumber/seed$n"
done
n=0
for code in 'VX1-H39-L12-I98.102.105-E0.0.0.5.0.n10-C099F' ' vx1-h1-l1-i-e-c5d35 ' \
    'VX1-H039-L18-I98-E-C4436' 'VX1-H144-L25-I144.0.144-E99999.N99999-C2E20'; do
    n=$((n + 1))
    printf '%s' "$code" >"$seeds/buildcode/seed$n"
done
# Two operands of ten bytes each (significand, then sign and exponent): 1 and 3,
# and the largest finite value with the smallest denormal.
printf '\0\0\0\0\0\0\0\200\377\077\0\0\0\0\0\0\0\300\000\100' >"$seeds/extended/one-three"
printf '\377\377\377\377\377\377\377\377\376\177\001\0\0\0\0\0\0\0\0\0' >"$seeds/extended/ends"
for p in $parsers; do
    mkdir -p "$build_dir/corpus-$p"
    plog="$build_dir/fuzz-$p.log"
    if ! "$build_dir/bin/${p}_fuzzer" "$build_dir/corpus-$p" "$seeds/$p" \
        -max_total_time="$parser_seconds" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
        -artifact_prefix="$build_dir/$p-" -error_exitcode=1 -print_final_stats=1 >"$plog" 2>&1; then
        tail -n 60 "$plog"
        echo "fuzz: the $p parser failed; the input is saved as $build_dir/$p-crash-* or in $plog"
        exit 1
    fi
    echo "$p: $(grep -E '^stat::number_of_executed_units' "$plog")"
done
