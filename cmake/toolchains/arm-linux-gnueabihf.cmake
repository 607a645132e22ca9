# Cross build for 32-bit ARM with hardware floating point (Debian armhf) on a Debian build
# machine; tests run under qemu-user.
#   cmake -S . -B out/cross-armhf --toolchain cmake/toolchains/arm-linux-gnueabihf.cmake
# scripts/run-cross-tests.sh installs the packages this needs and runs the tests.
set(ORVEL_CROSS_PROCESSOR arm)
set(ORVEL_CROSS_TRIPLET arm-linux-gnueabihf)
set(ORVEL_CROSS_QEMU /usr/bin/qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
