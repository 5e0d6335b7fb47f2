# 64-bit ARM (arm64).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUILLFEN_TRIPLE aarch64-linux-gnu)
set(QUILLFEN_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
