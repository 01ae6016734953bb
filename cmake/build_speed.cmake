# How the build is made fast: a faster linker, lighter debug information and
# precompiled headers. Each is an option, so its effect can be measured alone.

# Linking the test programs is most of a rebuild from a warm compiler cache;
# lld does it several times faster than the default linker.
option(PLEXON_LLD "Link with lld when it is installed" ON)
if(PLEXON_LLD)
    find_program(PLEXON_LLD_PROGRAM NAMES ld.lld)
    if(PLEXON_LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    else()
        message(STATUS "ld.lld is not installed: linking with the default linker")
    endif()
endif()

# Debug information stays in .dwo files beside the objects, so the linker
# copies none of it.
option(PLEXON_SPLIT_DWARF "Keep debug information out of the linked programs" ON)
if(PLEXON_SPLIT_DWARF)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

# Qt's headers are much of what every source file of the program parses: the
# libraries share one precompiled header where their flags agree, and the test
# programs another, with the test frameworks' headers.
option(PLEXON_PCH "Precompile the common library headers" ON)
set(PLEXON_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
# ccache reuses objects built with a precompiled header only when told that the
# header's macros and its fresh time stamp do not matter.
if(PLEXON_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# plexon_precompile_headers(<target> <header>): <target> precompiles <header>.
function(plexon_precompile_headers target header)
    if(PLEXON_PCH)
        target_precompile_headers(${target} PRIVATE ${PLEXON_PCH_DIR}/${header})
    endif()
endfunction()

# plexon_share_precompiled_headers(<owner> <targets...>): the targets use the
# owner's precompiled header.
function(plexon_share_precompiled_headers owner)
    if(PLEXON_PCH)
        foreach(target IN LISTS ARGN)
            target_precompile_headers(${target} REUSE_FROM ${owner})
        endforeach()
    endif()
endfunction()

# Most of what a small source costs is loading the precompiled header (the compiler instantiates
# again in every source the templates its inline code uses), and every test program is a link:
# the tests of one folder are one program compiled as one source (see plexon_add_test). Off, each
# test source is a program of its own, as quicker to rebuild when editing one.
option(PLEXON_UNITY "Compile the tests of each folder as one source of one program" ON)
