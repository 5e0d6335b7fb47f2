# Cross-compiling for another processor with clang and Debian's multiarch libraries: the includer sets
# QUILLFEN_TRIPLE to the Debian multiarch triple and CMAKE_SYSTEM_PROCESSOR, and the tests run under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${QUILLFEN_TRIPLE})
set(CMAKE_LIBRARY_ARCHITECTURE ${QUILLFEN_TRIPLE})

# The libraries and headers are the multiarch ones beside the machine's own; programs (protoc, python) are the
# machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${QUILLFEN_TRIPLE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${QUILLFEN_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The dynamic loader and libraries of the target are installed where qemu-user looks for them first.
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLFEN_EMULATOR})

# A formula that rounds each term gives the same figures as on x86-64: where ARM can, clang would fuse a multiply and
# an add into one rounding.
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off ${QUILLFEN_CROSS_FLAGS}")
