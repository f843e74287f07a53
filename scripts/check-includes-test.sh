#!/usr/bin/env bash
# The include check on small trees of its own: each case lays out a few sources beside
# a copy of the script and of docs/architecture.md (whose table it reads), and expects
# the check to accept them or to refuse them naming the include.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check_case NAME EXPECTED DOC_EDIT FILE=LINE...: EXPECTED is "accepted" or the text
# the refusal must contain; DOC_EDIT is a sed script applied to the copied doc.
check_case() {
    local name=$1 expected=$2 doc_edit=$3
    shift 3
    local tree="$work/$name"
    mkdir -p "$tree/scripts" "$tree/docs"
    cp "$root/scripts/check-includes.sh" "$tree/scripts/"
    sed -e "$doc_edit" "$root/docs/architecture.md" >"$tree/docs/architecture.md"
    local header
    for header in platform/AppPath.h model/Build.h model/optimizer/Optimizer.h \
        ui/workbench/SavedBuilds.h; do
        mkdir -p "$tree/${header%/*}"
        : >"$tree/$header"
    done
    local source
    for source in "$@"; do
        mkdir -p "$tree/$(dirname "${source%%=*}")"
        printf '%s\n' "${source#*=}" >>"$tree/${source%%=*}"
    done
    git -C "$tree" init -q
    git -C "$tree" add -A
    local output status=0
    output=$("$tree/scripts/check-includes.sh" 2>&1) || status=$?
    if [ "$expected" = accepted ]; then
        if [ "$status" -ne 0 ]; then
            echo "FAIL $name: refused, expected accepted:"$'\n'"$output" >&2
            failures=$((failures + 1))
            return
        fi
    elif [ "$status" -eq 0 ] || [[ $output != *"$expected"* ]]; then
        echo "FAIL $name: expected a refusal with '$expected', got (exit $status):"$'\n'"$output" >&2
        failures=$((failures + 1))
        return
    fi
    echo "ok   $name"
}

check_case layers-kept accepted '' \
    'model/Build.cpp=#include "model/Build.h"' \
    'model/Build.cpp=#include <platform/AppPath.h>' \
    'model/Build.cpp=#include <string>' \
    'model/Build.cpp=#include <QtCore/QString>' \
    'ui/workbench/Window.cpp=#include <model/optimizer/Optimizer.h>'
check_case angle-brackets-upwards 'model may not include ui/workbench/SavedBuilds.h' '' \
    'model/Build.cpp=#include <ui/workbench/SavedBuilds.h>'
check_case quotes-upwards 'model may not include ui/workbench/SavedBuilds.h' '' \
    'model/Build.cpp=#include "ui/workbench/SavedBuilds.h"'
check_case missing-folder 'model may not include model/gone/Gone.h' '' \
    'model/Build.cpp=#include <model/gone/Gone.h>'
# The doc's table is the one that counts: without model/optimizer/ in the workbench's
# row, the workbench may not include the optimizer.
check_case table-from-the-doc 'ui/workbench may not include model/optimizer/Optimizer.h' \
    '/^| `ui\/workbench\/` |/s/`model\/optimizer\/`, //' \
    'ui/workbench/Window.cpp=#include <model/optimizer/Optimizer.h>'
check_case cycle-in-the-doc 'platform is both above and below another folder' \
    '/^| `platform\/` |/s/the C++ library only/`model\/`/' \
    'model/Build.cpp=#include "model/Build.h"'

if [ "$failures" -ne 0 ]; then
    echo "check-includes-test: $failures case(s) failed" >&2
    exit 1
fi
echo "check-includes-test: every case passed"
