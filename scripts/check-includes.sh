#!/usr/bin/env bash
# Each folder includes only from itself and from the folders below it. The layers and
# the folders each may include from are the table "Layers" of docs/architecture.md (the
# folders in backquotes of its last column); the tests, benchmarks and fuzz targets,
# which stand above every layer, have their rows below. Any other include of the
# project's own headers fails the check, quoted or in angle brackets
# (<model/Build.h>), and so does a table in which a folder would be both above and
# below another. System and library headers are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests, benchmarks and fuzz targets.
declare -A allowed=(
    [bench/display]="tests/support display model"
    [bench/jetreader]="tools/vexadata tools/jet4 platform/jet"
    [bench/jetwriter]="tools/vexadata tools/jet4"
    [bench/model]="tests/support model"
    [bench/optimizer]="model/optimizer model platform/jet"
    [bench/workbench]="ui/workbench display model platform/jet"
    [bench/startup]="ui/widgets"
    [fuzz]="tests/support tools/vexadata tools/jet4 display model platform/jet/reader platform/jet platform"
    [tests/support]="ui datamodule tools/vexadata tools/jet4 export display model platform/jet platform"
    [tests/platform]="tests/support platform"
    [tests/platform/jet]="tests/support tools/jet4 platform/jet/reader platform/jet platform"
    [tests/platform/jet/reader]="platform/jet/reader"
    [tests/model]="tests/support tools/jet4 model platform/jet"
    [tests/model/optimizer]="tests/support model/optimizer model"
    [tests/display]="tests/support display model/optimizer model"
    [tests/export]="tests/support export display model platform"
    [tests/datamodule]="tests/support datamodule platform/jet platform"
    [tests/tools/artwork]="tools/artwork"
    [tests/tools/jet4]="tests/support tools/vexadata tools/jet4 platform/jet"
    [tests/tools/vexadata]="tests/support tools/vexadata tools/jet4 model/optimizer model platform/jet"
    [tests/resources]="resources"
    [tests/ui/widgets]="tests/support ui ui/widgets tools/artwork"
    [tests/ui]="tests/support ui ui/widgets datamodule display model platform/jet platform"
    [tests/ui/script]="tests/support ui/script"
    [tests/ui/workbench]="tests/support ui/workbench ui ui/widgets datamodule export display model/optimizer model platform/jet platform"
    [tests/app]="tests/support app"
    [tests/data]="tests/support platform/jet"
    [tests/e2e]="tests/support ui/script ui ui/widgets datamodule model"
)

# The layers, as docs/architecture.md shows them: the folder in backquotes of the first
# column, and those of the last.
doc=docs/architecture.md
folders_in() {  # folders_in CELL: the folders written `like/this/`, without the slash
    { grep -o '`[^`]*/`' <<<"$1" || true; } | tr -d '`' | sed 's|/$||' | xargs
}
layer_rows=$(awk '/^## /{inside = ($0 == "## Layers")} inside && /^\| `/' "$doc")
if [ -z "$layer_rows" ]; then
    echo "check-includes: no table of layers in $doc" >&2
    exit 1
fi
while IFS='|' read -r _ cell _ uses _; do
    folder=$(folders_in "$cell")
    if [[ -z $folder || $folder == *" "* ]]; then
        echo "check-includes: a row of the layers in $doc names no single folder: $cell" >&2
        exit 1
    fi
    allowed[$folder]=$(folders_in "$uses")
done <<<"$layer_rows"

failures=0

# Every folder a row names has a row of its own.
for folder in "${!allowed[@]}"; do
    for used in ${allowed[$folder]}; do
        if [ -z "${allowed[$used]+set}" ]; then
            echo "check-includes: $folder may use $used, which has no row" >&2
            failures=$((failures + 1))
        fi
    done
done

# The table itself: following "may include" from any folder never leads back to it.
reaches() {  # reaches FROM TARGET SEEN...
    local from=$1 target=$2
    shift 2
    local next
    for next in ${allowed[$from]:-}; do
        if [ "$next" = "$target" ]; then
            return 0
        fi
        case " $* " in *" $next "*) continue ;; esac
        if reaches "$next" "$target" "$@" "$next"; then
            return 0
        fi
    done
    return 1
}
for folder in "${!allowed[@]}"; do
    if reaches "$folder" "$folder"; then
        echo "check-includes: $folder is both above and below another folder" >&2
        failures=$((failures + 1))
    fi
done

# An include in angle brackets is ours when it starts with a folder at the top of the
# checkout (<ui/workbench/SavedBuilds.h>); others are system and library headers.
top_folders=" $(git ls-files | sed -n 's|/.*||p' | sort -u | xargs) "
while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    number=${rest%%:*}
    directive=${rest#*:}
    if [[ $directive == '#include "'* ]]; then
        header=${directive#*\"}
        header=${header%%\"*}
    else
        header=${directive#*<}
        header=${header%%>*}
        [[ $header == */* && $top_folders == *" ${header%%/*} "* ]] || continue
    fi
    folder=${file%/*}
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "$file: $folder has no row in $doc nor in scripts/check-includes.sh" >&2
        failures=$((failures + 1))
        continue
    fi
    if [[ $header != */* ]]; then
        target=$folder
        [ -f "$folder/$header" ] || target="(missing)"
    else
        target=${header%/*}
    fi
    if [ "$target" = "$folder" ]; then
        continue
    fi
    case " ${allowed[$folder]} " in
        *" $target "*) ;;
        *)
            echo "$file:$number: $folder may not include $header" >&2
            failures=$((failures + 1))
            ;;
    esac
done < <(git ls-files -z -- '*.cpp' '*.h' | xargs -0 grep -Hn '^#include [<"]' || true)

if [ "$failures" -ne 0 ]; then
    echo "check-includes: $failures forbidden include(s)" >&2
    exit 1
fi
echo "check-includes: every include follows the layers"
