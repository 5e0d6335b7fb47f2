# The kinds of target that the project is made of. Each takes every source file below its folder,
# so adding a file never means editing a list.

include(GoogleTest)

function(quillfen_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# quillfen_precompiled(<target>): with QUILLFEN_PRECOMPILED on, the target's files start from the standard library's
# headers that most files include, compiled once for the target: they are half of a library file's compile. Those
# headers are the same on every machine, so nothing of the project's own goes in. A precompiled header names the
# checkout it was made in, so objects compiled with one are not shared between checkouts through the cache; the presets
# that every checkout builds leave it off.
set(QUILLFEN_PRECOMPILED_HEADERS
    <algorithm> <array> <bit> <cmath> <cstddef> <cstdint> <cstring> <deque> <functional> <limits> <map> <memory>
    <optional> <set> <source_location> <span> <string> <string_view> <tuple> <unordered_map> <utility> <variant>
    <vector>)
function(quillfen_precompiled target)
    if(QUILLFEN_PRECOMPILED)
        target_precompile_headers(${target} PRIVATE ${QUILLFEN_PRECOMPILED_HEADERS})
    endif()
endfunction()

# quillfen_floor(<folder> <libraries...>): the library qf::<folder>.
function(quillfen_floor name)
    quillfen_sources(sources ${name})
    if(sources)
        add_library(qf_${name} STATIC ${sources})
        quillfen_precompiled(qf_${name})
        set(scope PUBLIC)
    else()
        add_library(qf_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    add_library(qf::${name} ALIAS qf_${name})
    target_include_directories(qf_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qf_${name} ${scope} ${ARGN})
endfunction()

# quillfen_unoptimised(<target>): in an optimised build, the target's own files are compiled without optimisation. A
# test's body and the test framework's templates that it expands are run once and are not what is measured or shipped,
# yet optimising them took a third of each test file's compile, and a third of a clean optimised build went to them.
# The floors that the tests link keep the build's optimisation. A debug build optimised for the fuzzer's sake counts as
# optimised: its entries search, its test programs only check.
function(quillfen_unoptimised target)
    if(NOT CMAKE_BUILD_TYPE STREQUAL Debug OR CMAKE_CXX_FLAGS_DEBUG MATCHES "(^| )-O[1-3sz]")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# quillfen_batched(<target>): the target's files are compiled a few at a time, each batch as one file. A test file
# spends most of its compile on the same headers (the test framework, the standard library, the fixtures of its
# folder), which a batch parses once. The library's files are not batched: a change to one panel recompiles that panel
# alone. Names at a test file's top level (its anonymous namespace, its statics) must not clash with those of the other
# files of its folder. A batch names its files relative to the project's root, as every other include does, so that
# all checkouts on a machine share the compiled batches in one cache. QUILLFEN_TEST_BATCH=1 compiles each file alone.
set(QUILLFEN_TEST_BATCH 8 CACHE STRING "How many test files are compiled as one; 1 compiles each alone")
function(quillfen_batched target)
    if(QUILLFEN_TEST_BATCH LESS_EQUAL 1)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(alone)
    set(batched)
    foreach(source IN LISTS sources)
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(skip)
            list(APPEND alone ${source})
        else()
            list(APPEND batched ${source})
        endif()
    endforeach()
    set(batches)
    set(text)
    set(count 0)
    set(folder)
    # A batch holds the files of one folder only, whose top-level names are the ones kept apart.
    macro(close_batch)
        if(count GREATER 0)
            list(LENGTH batches index)
            set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}/${index}.cpp)
            file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
            list(APPEND batches ${batch})
            set(text)
            set(count 0)
        endif()
    endmacro()
    foreach(source IN LISTS batched)
        cmake_path(ABSOLUTE_PATH source OUTPUT_VARIABLE path)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
        cmake_path(GET path PARENT_PATH parent)
        if(NOT parent STREQUAL folder)
            close_batch()
            set(folder ${parent})
        endif()
        string(APPEND text "#include \"${path}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL QUILLFEN_TEST_BATCH)
            close_batch()
        endif()
    endforeach()
    close_batch()
    set_property(TARGET ${target} PROPERTY SOURCES ${batches} ${alone})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# quillfen_tests(<folder> <libraries...>): the program <folder>-tests. CTest runs each of its
# tests in a process of its own, under the label <folder>.
function(quillfen_tests name)
    quillfen_sources(sources ${name})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE qf_test_support ${ARGN})
    quillfen_unoptimised(${name}-tests)
    quillfen_batched(${name}-tests)
    quillfen_precompiled(${name}-tests)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()
