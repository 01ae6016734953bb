# plexon_define_libzip_soname(<source>): <source> is compiled with
# PLEXON_LIBZIP_SONAME, the name the run-time loader knows the libzip of
# pkg-config's LIBZIP by ("libzip.so.4" for libzip.so.4.0). The archive layer
# loads libzip under that name when it first needs it.
function(plexon_define_libzip_soname source)
    find_library(PLEXON_LIBZIP_FILE NAMES zip HINTS ${LIBZIP_LIBRARY_DIRS} REQUIRED)
    file(REAL_PATH ${PLEXON_LIBZIP_FILE} file)
    get_filename_component(name ${file} NAME)
    if(NOT name MATCHES "^(libzip\\.so\\.[0-9]+)")
        message(FATAL_ERROR "No versioned libzip found (${PLEXON_LIBZIP_FILE} is ${file})")
    endif()
    set_property(SOURCE ${source} APPEND PROPERTY
        COMPILE_DEFINITIONS "PLEXON_LIBZIP_SONAME=\"${CMAKE_MATCH_1}\"")
endfunction()
