# 32-bit ARM with hardware floating point (armhf), ARMv7.
set(CMAKE_SYSTEM_PROCESSOR armv7)
set(QUILLFEN_TRIPLE arm-linux-gnueabihf)
set(QUILLFEN_EMULATOR qemu-arm)
# Files of 64-bit sizes and numbers: on a 32-bit build without them, stat fails on a file whose number or size
# does not fit in 32 bits, as on a large disk.
set(QUILLFEN_CROSS_FLAGS -D_FILE_OFFSET_BITS=64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
