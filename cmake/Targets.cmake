# The kinds of target that the project is made of. Each takes every source file below its folder,
# so adding a file never means editing a list.

include(GoogleTest)

function(quillfen_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# quillfen_floor(<folder> <libraries...>): the library qf::<folder>.
function(quillfen_floor name)
    quillfen_sources(sources ${name})
    if(sources)
        add_library(qf_${name} STATIC ${sources})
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
# The floors that the tests link keep the build's optimisation.
function(quillfen_unoptimised target)
    if(NOT CMAKE_BUILD_TYPE STREQUAL Debug)
        target_compile_options(${target} PRIVATE -O0)
    endif()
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
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()
