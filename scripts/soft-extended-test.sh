#!/usr/bin/env bash
# The build with the integer extended type (VEXA_SOFT_EXTENDED=ON) on this machine:
#  1. the tests of the libraries without Qt (platform, model, display, export);
#  2. vexasim and vexadata against the normal build, on random build codes over the
#     sample data: the state JSON, the hero info exports, the growth tables of
#     `vexadata stats` and the results of `vexadata optimize` must be the same, byte
#     for byte.
#   COMPARE_CODES   how many random codes (200); COMPARE_SEED the random seed (23)
#   VEXA_BUILD_DIR  the normal build (build/); VEXA_SOFT_BUILD_DIR the other (build-soft/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
normal_dir=${VEXA_BUILD_DIR:-$root/build}
soft_dir=${VEXA_SOFT_BUILD_DIR:-$root/build-soft}
codes=${COMPARE_CODES:-200}
seed=${COMPARE_SEED:-23}

source "$root/scripts/compiler-cache.sh"
programs=(vexasim vexadata vexa-mdb-reader)
tests=(platform_tests model_tests display_tests export_tests)
if [ ! -e "$normal_dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$normal_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
        ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
fi
cmake --build "$normal_dir" -j "$(nproc)" --target "${programs[@]}" sample_data
cmake -S "$root" -B "$soft_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SOFT_EXTENDED=ON -DVEXA_CORE_ONLY=OFF \
    -DVEXA_BUILD_BENCH=OFF "${launcher[@]}" ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} >/dev/null
cmake --build "$soft_dir" -j "$(nproc)" --target "${programs[@]}" "${tests[@]}"

for t in "${tests[@]}"; do
    (cd "$soft_dir" && "$soft_dir/bin/$t" --gtest_brief=1) || {
        echo "soft-extended-test: $t failed with the integer extended type"
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$normal_dir/bin/Data"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC XDG_CONFIG_HOME="$work/config"

# Random codes of available heroes and of items the shops sell (serial numbers 1 to
# 144), with levels, inventories and extra bonuses of every kind (negative ones and
# the ends of the range, -99999 to 99999, included), each written the one way the
# program writes a build: filled slots first, trailing zeros and zero extras left out.
python3 - "$root/data/sample" "$codes" "$seed" >"$work/codes" <<'PY'
import csv, random, sys

def available(path, serial, flag):
    with open(path, encoding="utf-8") as f:
        return [int(r[serial]) for r in csv.DictReader(f) if r[flag].strip() not in ("", "0")]

def crc16(text):
    crc = 0xFFFF
    for byte in text.encode():
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021 if crc & 0x8000 else crc << 1) & 0xFFFF
    return crc

def number(n):
    return "n%d" % -n if n < 0 else str(n)

def trimmed(values):
    while values and values[-1] == 0:
        values.pop()
    return ".".join(number(v) for v in values)

sample, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
heroes = available(sample + "/heroes.csv", "HeroSN", "Available")
items = [s for s in available(sample + "/items.csv", "ItemSN", "ItemAvailable") if 1 <= s <= 144]
rng = random.Random(seed)
for _ in range(count):
    slots = [rng.choice(items) if rng.random() < 0.8 else 0 for _ in range(6)]
    slots = sorted(s for s in slots if s) + [0] * slots.count(0)
    extras = [rng.choice([0, 0, rng.randint(-50, 50), rng.randint(-99999, 99999),
                          rng.choice([-99999, 99999])]) for _ in range(6)]
    body = "VX1-H%d-L%d-I%s-E%s" % (rng.choice(heroes), rng.randint(1, 25), trimmed(slots),
                                    trimmed(extras))
    print("%s-C%04X" % (body, crc16(body.upper())))  # the check is over the capitals
PY

# One program run per code and build, in the same app folder for both builds; the
# outputs go side by side and are compared at the end, so that a difference names its
# code by its number n (line n of the list).
stamp='[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}'
run_all() {
    local dir=$1 out=$2 n=0 app="$work/app"
    mkdir -p "$out"
    while read -r code; do
        n=$((n + 1))
        rm -rf "$app"
        mkdir -p "$app"
        ln -s "$data" "$app/Data"
        # The state after the code is loaded, and the hero info file of that state;
        # their date and time of the export are left out.
        printf 'save\n' | "$dir/bin/vexasim" --app-dir "$app" --seed 1 --build "$code" --script - \
            --state-json "$out/state$n.json" >/dev/null 2>&1 || echo "exit $?" >"$out/state$n.exit"
        find "$app" -path '*信息保存*' -type f -exec mv {} "$out/export$n.txt" \;
        sed -i -E "s/$stamp/(date and time)/g" "$out/state$n.json" "$out"/export$n.txt 2>/dev/null || true
        "$dir/bin/vexadata" stats --data "$data" --build "$code" --format csv >"$out/stats$n.csv" 2>&1 ||
            echo "exit $?" >>"$out/stats$n.csv"
        # The optimizer on one code in twenty, for the hero and level of the code.
        if [ $((n % 20)) -eq 1 ]; then
            local hero level
            hero=$(echo "$code" | sed 's/.*-H\([0-9]*\)-.*/\1/')
            level=$(echo "$code" | sed 's/.*-L\([0-9]*\)-.*/\1/')
            "$dir/bin/vexadata" optimize --data "$data" --hero "$hero" --level "$level" \
                --goal ehp --weights dps=40 --budget 6000 --top 3 --threads 1 --format json \
                >"$out/optimize$n.json" 2>&1 || echo "exit $?" >>"$out/optimize$n.json"
        fi
    done <"$work/codes"
}
run_all "$normal_dir" "$work/normal"
# Every generated code must read back in the normal build: a refused code would compare
# equal in both builds and test nothing.
if grep -l '^exit' "$work/normal"/stats*.csv >"$work/refused"; then
    echo "soft-extended-test: the normal build refused generated codes:"
    head -n 5 "$work/refused" | xargs head -n 3
    exit 1
fi
run_all "$soft_dir" "$work/soft"

if ! diff -r "$work/normal" "$work/soft" >"$work/diff"; then
    head -n 60 "$work/diff"
    echo "soft-extended-test: the two builds differ; the codes, numbered:"
    cat -n "$work/codes" | head -n 40
    exit 1
fi
states=$(ls "$work/normal"/state*.json | wc -l)
exports=$(ls "$work/normal"/export*.txt | wc -l)
optimized=$(ls "$work/normal"/optimize*.json | wc -l)
echo "soft-extended-test: $codes codes, $states state files, $exports exports," \
    "$optimized optimizer runs: the same in both builds"
