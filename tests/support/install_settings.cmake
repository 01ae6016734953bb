# cmake -DMODE=record|compare -DFILE=<settings> -DSTAMP=<hash file> -P install_settings.cmake
# Records the hash of the installed program's settings, or fails when it differs from the one
# recorded: the program the tests ran beside is the one a teacher is given.
if(EXISTS "${FILE}")
    file(SHA256 "${FILE}" hash)
else()
    set(hash "no file")
endif()
if(MODE STREQUAL "record")
    file(WRITE "${STAMP}" "${hash}")
    return()
endif()
file(READ "${STAMP}" recorded)
if(NOT recorded STREQUAL hash)
    message(FATAL_ERROR "The test run changed ${FILE}, the settings of the installed program "
                        "(${recorded} before, ${hash} after): a test or tool wrote into the "
                        "installation instead of a copy of its own.")
endif()
