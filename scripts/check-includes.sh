#!/usr/bin/env bash
# Each folder includes only from itself and from the folders below it. The table
# names, for every folder with sources, the folders it may include from; any other
# project include fails the check, and so does a table in which a folder would be
# both above and below another. System and library includes (<...>) are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform]=""
    [platform/jet]="platform"
    [platform/jet/reader]="platform/jet platform"
    [model]="platform/jet platform"
    [model/optimizer]="model platform/jet platform"
    [display]="model platform"
    [export]="display model platform"
    [datamodule]="platform/jet platform"
    [tools/artwork]=""
    [tools/jet4]="platform/jet platform"
    [tools/vexadata]="tools/jet4 tools/artwork display model/optimizer model platform/jet platform"
    [resources]="tools/artwork"
    [ui/widgets]="platform"
    [ui]="ui/widgets datamodule export display model platform/jet platform resources"
    [ui/workbench]="ui ui/widgets datamodule display model/optimizer model platform/jet platform"
    [ui/script]="ui/workbench ui ui/widgets export display model platform/jet platform"
    [app]="ui/script ui/workbench ui datamodule platform/jet platform"
    [bench/display]="tests/support display model"
    [bench/jetreader]="tools/vexadata tools/jet4 platform/jet"
    [bench/jetwriter]="tools/vexadata tools/jet4"
    [bench/model]="tests/support model"
    [bench/optimizer]="model/optimizer model platform/jet"
    [bench/workbench]="ui/workbench display model platform/jet"
    [bench/startup]="ui/widgets"
    [fuzz]="tools/vexadata tools/jet4 display model platform/jet/reader platform/jet platform"
    [tests/support]="ui datamodule tools/vexadata tools/jet4 export display model platform/jet platform"
    [tests/platform]="tests/support platform"
    [tests/platform/jet]="tests/support tools/jet4 platform/jet/reader platform/jet platform"
    [tests/platform/jet/reader]="platform/jet/reader"
    [tests/model]="tests/support tools/jet4 model platform/jet"
    [tests/model/optimizer]="tests/support model/optimizer model"
    [tests/display]="tests/support display model"
    [tests/export]="tests/support export display model platform"
    [tests/datamodule]="tests/support datamodule platform/jet platform"
    [tests/tools/artwork]="tools/artwork"
    [tests/tools/jet4]="tests/support tools/vexadata tools/jet4 platform/jet"
    [tests/tools/vexadata]="tests/support tools/vexadata tools/jet4 model/optimizer model platform/jet"
    [tests/resources]="resources"
    [tests/ui/widgets]="tests/support ui ui/widgets tools/artwork"
    [tests/ui]="tests/support ui ui/widgets datamodule display model platform/jet platform"
    [tests/ui/script]="tests/support ui/script"
    [tests/ui/workbench]="tests/support ui/workbench ui ui/widgets datamodule display model/optimizer model platform/jet platform"
    [tests/app]="tests/support app"
    [tests/data]="tests/support platform/jet"
    [tests/e2e]="tests/support ui/script ui ui/widgets datamodule model"
)

failures=0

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

while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    number=${rest%%:*}
    header=${rest#*\"}
    header=${header%%\"*}
    folder=${file%/*}
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "$file: $folder has no entry in scripts/check-includes.sh" >&2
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
done < <(git ls-files -z -- '*.cpp' '*.h' | xargs -0 grep -Hn '^#include "' || true)

if [ "$failures" -ne 0 ]; then
    echo "check-includes: $failures forbidden include(s)" >&2
    exit 1
fi
echo "check-includes: every include follows the layers"
