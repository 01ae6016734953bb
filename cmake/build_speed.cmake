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
    # clang stamps a precompiled header with its time unless told not to.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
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
option(PLEXON_UNITY "Compile the tests of each folder as one program of one source, the libraries in groups" ON)

# The same holds for the libraries: their sources are compiled in groups, each a generated source
# that includes them. A group never leaves its folder, so that editing a type recompiles some of
# that type alone; a folder of more than <n> sources (a large type, or a layer of unrelated modules)
# is cut into as few groups of about equal size, in name order, as keep each within <n>. Loading the
# precompiled header is what each group saves, once per source it holds; what it costs is an edit
# recompiling the whole group, hence the cap. The generated source includes each by its path from
# the top of the tree, found through the include path, so that it does not name the checkout
# (CMake's own UNITY_BUILD includes by absolute path, which no compiler cache could share between
# checkouts). A source compiled with flags of its own stays alone, and so do the generated ones
# (moc, rcc).
# plexon_compile_in_groups(<targets...> BATCH <n> [ACROSS_FOLDERS]): the targets' sources in
# groups of at most <n> of one folder; ACROSS_FOLDERS groups them whatever their folders, for
# sources of a few lines, one a folder, that no edit touches together (the tests' samples).
function(plexon_compile_in_groups)
    if(NOT PLEXON_UNITY)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 0 arg "ACROSS_FOLDERS" "BATCH" "")
    foreach(target IN LISTS arg_UNPARSED_ARGUMENTS)
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(folders)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
            if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${CMAKE_SOURCE_DIR}/"
               OR source MATCHES "^${CMAKE_BINARY_DIR}/")
                continue()
            endif()
            get_source_file_property(definitions ${source} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
            get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
            if(definitions OR options)
                continue()
            endif()
            file(RELATIVE_PATH file ${CMAKE_SOURCE_DIR} ${source})
            if(arg_ACROSS_FOLDERS)
                set(folder ${target})
            else()
                get_filename_component(folder ${file} DIRECTORY)
                string(MAKE_C_IDENTIFIER "${folder}" folder)
            endif()
            if(NOT DEFINED files_${folder})
                list(APPEND folders ${folder})
            endif()
            list(APPEND files_${folder} ${file})
        endforeach()
        foreach(folder IN LISTS folders)
            list(LENGTH files_${folder} count)
            math(EXPR groups "(${count} + ${arg_BATCH} - 1) / ${arg_BATCH}")
            math(EXPR size "(${count} + ${groups} - 1) / ${groups}")
            foreach(index RANGE 1 ${groups})
                math(EXPR first "(${index} - 1) * ${size}")
                list(SUBLIST files_${folder} ${first} ${size} files)
                list(LENGTH files size_here)
                if(size_here LESS 2)
                    continue()
                endif()
                if(groups EQUAL 1)
                    set(unity ${binary_dir}/unity/${folder}.cpp)
                else()
                    set(unity ${binary_dir}/unity/${folder}_${index}.cpp)
                endif()
                list(JOIN files "\"\n#include \"" includes)
                file(GENERATE OUTPUT ${unity} CONTENT "#include \"${includes}\"\n")
                target_sources(${target} PRIVATE ${unity})
                # GCC's warning is for a header's types, which every source including it defines
                # again; a source here is included once, in its group.
                if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
                    set_source_files_properties(${unity} TARGET_DIRECTORY ${target}
                        PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
                endif()
                list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/)
                set_source_files_properties(${files} TARGET_DIRECTORY ${target}
                    PROPERTIES HEADER_FILE_ONLY ON)
            endforeach()
        endforeach()
    endforeach()
endfunction()
