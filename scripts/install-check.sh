#!/usr/bin/env bash
# Proves that a build installs and packages as a desktop program should:
#   1. installs it into a DESTDIR under the prefix /usr and checks the files;
#   2. runs the installed vexasim by its desktop entry's command, in scripted mode,
#      as an unprivileged user with an empty home folder: a hero, items, and an
#      export that lands in the documents folder;
#   3. builds the .deb with CPack, checks its contents and dependencies, unpacks it
#      with dpkg-deb -x and runs the same session from there;
#   4. runs desktop-file-validate, appstreamcli validate and lintian where installed.
# Usage: scripts/install-check.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
chmod 755 "$stage"

fail() {
    echo "install-check: $*" >&2
    exit 1
}

installed_files=(
    usr/bin/vexasim
    usr/bin/vexadata
    usr/libexec/vexasim/vexa-mdb-reader
    usr/share/vexasim/Data/hsdata.mdb
    usr/share/vexasim/Data/Image/Hero/39/3.jpg
    usr/share/applications/vexasim.desktop
    usr/share/metainfo/org.vexasim.VexaSim.metainfo.xml
    usr/share/man/man1/vexasim.1.gz
    usr/share/man/man1/vexadata.1.gz
    usr/share/doc/vexasim/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    installed_files+=("usr/share/icons/hicolor/${size}x${size}/apps/vexasim.png")
done

check_files() {  # ROOT
    for file in "${installed_files[@]}"; do
        [ -f "$1/$file" ] || fail "$file is missing under $1"
    done
}

# Runs the desktop entry's command from ROOT/usr/bin as a user with an empty home
# and checks the session's state and its export.
run_session() {  # ROOT NAME
    local root=$1 home="$stage/home-$2" runtime="$stage/runtime-$2" state="$stage/state-$2.json"
    mkdir -m 755 "$home"
    mkdir -m 700 "$runtime"
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$home" "$runtime"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    local command
    command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/vexasim.desktop")
    printf 'tavern 4\nportrait 3\nlevel up\nshop 4\ngoods 1\nsave\n' |
        "${as_user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" \
            PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 \
            $command --seed 1 --script - --state-json - >"$state" ||
        fail "the installed vexasim failed ($2)"
    python3 - "$state" "$home" <<'PY'
import json, os, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
home = sys.argv[2]
assert not state["messages"], state["messages"]
assert state["hero"]["intHeroSN"] == 39, state["hero"]["intHeroSN"]
assert state["hero"]["intHeroLvl"] == 2, state["hero"]["intHeroLvl"]
assert state["intItemSlot"][0] == 37, state["intItemSlot"]
title = state["hero"]["strHeroTitlCN"]
export = os.path.join(home, "Documents", "VexaSim", "信息保存", title + ".txt")
assert os.path.isfile(export), export + " is missing"
# LANG=C.UTF-8 is no Chinese locale: the windows speak English.
assert state["language"] == "en", state["language"]
hint = state["controls"]["bbtnSave"]["hint"]
assert hint == "Saved to " + export, hint
print("install-check: session as an unprivileged user exported", export)
PY
}

echo "install-check: installing into a DESTDIR"
DESTDIR="$stage/install" cmake --install "$build_dir" --prefix /usr >/dev/null
check_files "$stage/install"
run_session "$stage/install" install
"$stage/install/usr/bin/vexadata" --version >/dev/null || fail "vexadata --version failed"

echo "install-check: building the Debian package"
(cd "$build_dir" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/vexasim_*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency in $(basename "$deb")"
dpkg-deb -x "$deb" "$stage/unpacked"
check_files "$stage/unpacked"
run_session "$stage/unpacked" deb

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$stage/install/usr/share/applications/vexasim.desktop"
else
    echo "install-check: desktop-file-validate is not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$stage/install/usr/share/metainfo/org.vexasim.VexaSim.metainfo.xml"
else
    echo "install-check: appstreamcli is not installed: skipped"
fi
if command -v lintian >/dev/null; then
    lintian --fail-on error --allow-root "$deb"
else
    echo "install-check: lintian is not installed: skipped"
fi
echo "install-check: $(basename "$deb") installs, runs and validates"
