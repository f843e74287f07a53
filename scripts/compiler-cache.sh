# Sourced by the build scripts: where a compiler cache is installed, `launcher`
# holds the CMake settings that use it, and rebuilds of other checkouts reuse it
# (its keys hold paths relative to the checkout `root`). Empty otherwise.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
