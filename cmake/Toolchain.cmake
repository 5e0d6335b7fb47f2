# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Option structs are filled by name and leave the rest at their defaults, hence the last switch.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
# The build id is what ties a crash report to its symbols. A program names only the shared libraries whose symbols it
# uses: the floors hand on every library of the floors below them, and each library named is one more that the program
# loads, maps and binds at every start.
add_link_options(-fuse-ld=mold LINKER:--build-id LINKER:--as-needed)
# A static library lists its objects rather than copying them: a change to one file no longer rewrites the game's
# archive of a gigabyte, and each object is on disk once. Nor does it keep an index of symbols: the linker reads every
# member's own symbols whatever the index says, and writing the index read the symbols of the game's thousand objects
# twice (once as the archive was made and once more by ranlib) each time one of them changed.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(QUILLFEN_SANITIZERS "" CACHE STRING "The argument of -fsanitize=, or empty for none")
if(QUILLFEN_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLFEN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUILLFEN_SANITIZERS})
endif()
# The test programs of a debug build are linked at a fixed address: their millions of relocations, which the linker
# would write and every test's start would apply, are gone. ThreadSanitizer wants position-independent programs, and
# the optimised programs keep their random addresses.
if(NOT QUILLFEN_SANITIZERS MATCHES thread)
    set(CMAKE_EXE_LINKER_FLAGS_DEBUG -no-pie)
endif()

option(QUILLFEN_PRECOMPILED "Compile the standard library's common headers once per target" OFF)
if(QUILLFEN_PRECOMPILED)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# With paths made relative, all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
    if(QUILLFEN_PRECOMPILED)
        # The cache takes a precompiled header by its contents once the compiler stops stamping it with a time.
        list(APPEND launcher CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} ${CCACHE})
endif()
