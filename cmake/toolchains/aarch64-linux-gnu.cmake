# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Cross build for 64-bit ARM (Debian arm64) on a Debian build machine; tests run under qemu-user.
#   cmake -S . -B out/cross-aarch64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
# scripts/run-cross-tests.sh installs the packages this needs and runs the tests.
set(ORVEL_CROSS_PROCESSOR aarch64)
set(ORVEL_CROSS_TRIPLET aarch64-linux-gnu)
set(ORVEL_CROSS_QEMU /usr/bin/qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
