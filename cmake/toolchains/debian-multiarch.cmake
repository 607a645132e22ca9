# SPDX-FileCopyrightText: 2026 Orvel Studio
# SPDX-License-Identifier: BSD-3-Clause

# Shared part of the cross toolchains for Debian's multiarch packages: the target's compilers
# (crossbuild-essential-<arch>), its libraries and Qt from <package>:<arch>, and Qt's build
# tools (moc, uic, rcc, qmltyperegistrar...) from the build machine's own Qt. The including file
# sets ORVEL_CROSS_PROCESSOR, ORVEL_CROSS_TRIPLET and ORVEL_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ORVEL_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${ORVEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORVEL_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ORVEL_CROSS_TRIPLET})

# Libraries and headers of the target only; programs run during the build are the build
# machine's.
set(CMAKE_FIND_ROOT_PATH /usr/lib/${ORVEL_CROSS_TRIPLET} /usr/${ORVEL_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_PREFIX_PATH /usr/lib/${ORVEL_CROSS_TRIPLET}/cmake)
set(PKG_CONFIG_EXECUTABLE ${ORVEL_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config of the target")

set(QT_HOST_PATH /usr CACHE PATH "Where Qt's build tools for the build machine are")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
    CACHE PATH "CMake packages of the build machine's Qt")

# binfmt_misc may not be set up on the build machine: test programs, and the listing of Google
# Test cases, run through qemu-user explicitly.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVEL_CROSS_QEMU})
