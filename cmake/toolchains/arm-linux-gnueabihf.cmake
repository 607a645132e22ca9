# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Cross build for 32-bit ARM with hardware floating point (Debian armhf) on a Debian build
# machine; tests run under qemu-user.
#   cmake -S . -B out/cross-armhf --toolchain cmake/toolchains/arm-linux-gnueabihf.cmake
# scripts/run-cross-tests.sh installs the packages this needs and runs the tests.
set(ORVEL_CROSS_PROCESSOR arm)
set(ORVEL_CROSS_TRIPLET arm-linux-gnueabihf)
set(ORVEL_CROSS_QEMU /usr/bin/qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
# GCC notes at every std::vector of a small struct that GCC 7.1 changed how such arguments are
# passed on this ABI. Nothing here passes them across a library built by an older GCC, so the
# notes say nothing about this build.
string(APPEND CMAKE_CXX_FLAGS_INIT " -Wno-psabi")
