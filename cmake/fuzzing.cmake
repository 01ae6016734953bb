# Fuzz targets need clang and its libFuzzer, while the main build may use
# another compiler: each set of targets is a small project of its own, built
# with clang++ when there is one, and CTest runs each target for a bounded
# time over its seed corpus.
find_program(PLEXON_CLANGXX NAMES clang++-16 clang++ clang++-15 clang++-14)
include(ExternalProject)

# plexon_fuzz_project(<name> <source dir> <binary dir> <targets...>)
# Builds the clang project in <source dir>; false in <name>_BUILT without clang.
function(plexon_fuzz_project name source_dir binary_dir)
    if(NOT PLEXON_CLANGXX)
        message(STATUS "clang++ not found: the fuzz tests of ${name} are left out")
        set(${name}_BUILT FALSE PARENT_SCOPE)
        return()
    endif()
    set(args
        -DCMAKE_CXX_COMPILER=${PLEXON_CLANGXX}
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DCMAKE_CXX_FLAGS_RELEASE=${CMAKE_CXX_FLAGS_RELEASE}
        -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
        -DQt6_DIR=${Qt6_DIR}
        -DPLEXON_WERROR=${PLEXON_WERROR}
        -DPLEXON_SOURCE_DIR=${CMAKE_SOURCE_DIR}
        # Each target's sources compiled as one: most of a file's compile is Qt's headers.
        -DCMAKE_UNITY_BUILD=${PLEXON_UNITY})
    # The launcher as configured: these projects precompile no headers.
    if(DEFINED CACHE{CMAKE_CXX_COMPILER_LAUNCHER})
        list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=$CACHE{CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    set(byproducts)
    foreach(target IN LISTS ARGN)
        list(APPEND byproducts ${binary_dir}/${target})
    endforeach()
    ExternalProject_Add(${name}
        SOURCE_DIR ${source_dir}
        BINARY_DIR ${binary_dir}
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_ARGS ${args}
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${byproducts})
    set(${name}_BUILT TRUE PARENT_SCOPE)
endfunction()

# plexon_fuzz_test(<target> <binary dir> <corpus dir> <seconds> [<dictionary>])
function(plexon_fuzz_test target binary_dir corpus seconds)
    set(dictionary "${ARGN}")
    add_test(NAME ${target}
        COMMAND ${CMAKE_COMMAND}
                -DFUZZER=${binary_dir}/${target}
                -DCORPUS=${corpus}
                -DDICTIONARY=${dictionary}
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target}_work
                -DSECONDS=${seconds}
                -P ${CMAKE_SOURCE_DIR}/cmake/run_fuzz.cmake)
    # Without libFuzzer the target is not built and the test is skipped.
    set_tests_properties(${target} PROPERTIES SKIP_REGULAR_EXPRESSION "No fuzz target"
                                              TIMEOUT 300
                                              ENVIRONMENT_MODIFICATION "${PLEXON_TEST_ENVIRONMENT_CHANGES}")
    plexon_guard_installation()
endfunction()
