# Copies the installation data into the built program folder.
# "plexon.cfg" is the user's own settings once the program has run: it is
# copied only when missing, so a rebuild never throws away what was configured.
# Folders ending in "-src" hold the sources of generated data (the icon font's
# drawings) and stay out of the installation.
file(GLOB_RECURSE entries RELATIVE ${SRC} ${SRC}/*)
foreach(entry IN LISTS entries)
    if(entry MATCHES "-src/")
        continue()
    elseif(entry STREQUAL "plexon.cfg")
        if(NOT EXISTS ${DST}/plexon.cfg)
            configure_file(${SRC}/${entry} ${DST}/${entry} COPYONLY)
        endif()
    else()
        configure_file(${SRC}/${entry} ${DST}/${entry} COPYONLY)
    endif()
endforeach()
