# Copies the installation data into the built program folder.
# "plexon.cfg" is the user's own settings once the program has run: it is
# copied only when missing, so a rebuild never throws away what was configured.
file(GLOB_RECURSE entries RELATIVE ${SRC} ${SRC}/*)
foreach(entry IN LISTS entries)
    if(entry STREQUAL "plexon.cfg")
        if(NOT EXISTS ${DST}/plexon.cfg)
            configure_file(${SRC}/${entry} ${DST}/${entry} COPYONLY)
        endif()
    else()
        configure_file(${SRC}/${entry} ${DST}/${entry} COPYONLY)
    endif()
endforeach()
