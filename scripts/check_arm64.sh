#!/usr/bin/env bash
# Cross-builds common/, the three computing cores and their tests for arm64 into build-arm64/,
# runs those tests under qemu, and checks that the cross-processor program prints the same bytes
# on arm64 as on this amd64 machine, whose build is given (default: build/).
#
#   check_arm64.sh [AMD64_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}

bash scripts/deps.sh
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DNUMWIN_WINDOWS=OFF -DNUMWIN_WERROR=ON
cmake --build build-arm64 --parallel "$(nproc)"
ctest --test-dir build-arm64 --output-on-failure --parallel "$(nproc)"

cmake --build "$native" --target result_bits
"$native"/bin/result_bits > build-arm64/result_bits.amd64
qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/bin/result_bits \
    > build-arm64/result_bits.arm64
cmp build-arm64/result_bits.amd64 build-arm64/result_bits.arm64
echo "arm64 and amd64 agree on all $(wc -l < build-arm64/result_bits.arm64) result lines"
