#!/usr/bin/env bash
# The libraries without Qt (platform, model, display, export) and their tests,
# cross-built for arm64 with Debian's cross compiler and run under qemu-user.
# There long double is 128-bit, so the formulas run on the integer extended type.
# GoogleTest is built for arm64 from the sources Debian ships. No libmdb is
# installed for arm64, so the reader process and the tests that read files through
# it stay on the build machine's own runs.
# Installs what it needs (apt); run from anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VEXA_CROSS_BUILD_DIR:-$root/build-arm64}
sysroot=/usr/aarch64-linux-gnu

# The C library of arm64 itself (libc6:arm64, beside the build machine's own) brings
# the iconv modules the GBK code page needs; the cross packages have none.
packages=(g++-aarch64-linux-gnu qemu-user googletest cmake make libc6:arm64)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -ne 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo_cmd[@]}" dpkg --add-architecture arm64
    fi
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

source "$root/scripts/compiler-cache.sh"
cross=(
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++
    -DCMAKE_FIND_ROOT_PATH="$sysroot"
    "-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64;-L;$sysroot"
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
)
# No arm64 .pc files: the host's libmdb must not be taken for an arm64 one.
export PKG_CONFIG_LIBDIR="$sysroot/lib/pkgconfig"

gtest_prefix="$build_dir/googletest-install"
if [ ! -e "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build_dir/googletest" "${cross[@]}" "${launcher[@]}" \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$build_dir/googletest" -j "$(nproc)"
    cmake --install "$build_dir/googletest" >/dev/null
fi

cmake -S "$root" -B "$build_dir/vexasim" "${cross[@]}" "${launcher[@]}" -DVEXA_CORE_ONLY=ON \
    -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" ${VEXA_WERROR:+-DVEXA_WERROR="$VEXA_WERROR"} \
    >/dev/null
tests=(platform_tests model_tests display_tests export_tests)
cmake --build "$build_dir/vexasim" -j "$(nproc)" --target "${tests[@]}"
# The test programs run under qemu through CMake's emulator setting; a core build
# has no other tests.
log="$build_dir/ctest.log"
status=0
ctest --test-dir "$build_dir/vexasim" --output-on-failure -j "$(nproc)" --timeout 900 \
    >"$log" 2>&1 || status=$?
grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" | tail -n 60
exit "$status"
