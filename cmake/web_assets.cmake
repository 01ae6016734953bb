# Third-party web files (npm packages, see scripts/web-assets.json) join the installation data.
find_program(PLEXON_NODE node)
if(NOT PLEXON_NODE)
    message(FATAL_ERROR "node was not found: run ./scripts/setup to install Node.js")
endif()

add_custom_target(plexon_web_assets
    COMMAND ${PLEXON_NODE} ${CMAKE_SOURCE_DIR}/scripts/copy-web-assets ${PLEXON_INSTALL_DIR}
    COMMENT "Copying the third-party web files into ${PLEXON_INSTALL_DIR}/Arquivos"
    VERBATIM)
add_dependencies(plexon_data plexon_web_assets)

# Status icons of the evaluation report and the default play-sound button: the Silk icon set of
# Debian's famfamfam-silk package (CC BY 2.5, credited in README.md).
set(PLEXON_SILK_DIR /usr/share/icons/silk/16x16)
set(status_icons)
foreach(icon accept clock_delete cog exclamation help sound)
    if(NOT EXISTS ${PLEXON_SILK_DIR}/${icon}.png)
        message(FATAL_ERROR "${PLEXON_SILK_DIR}/${icon}.png was not found: "
                            "run ./scripts/setup to install the Debian package famfamfam-silk")
    endif()
    list(APPEND status_icons ${PLEXON_SILK_DIR}/${icon}.png)
endforeach()
add_custom_target(plexon_status_icons
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLEXON_INSTALL_DIR}/Arquivos/statusIcons
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${status_icons}
            ${PLEXON_INSTALL_DIR}/Arquivos/statusIcons/
    COMMENT "Copying the status icons into ${PLEXON_INSTALL_DIR}/Arquivos/statusIcons"
    VERBATIM)
add_dependencies(plexon_data plexon_status_icons)

# The timeline widget of the timeline sites: Debian's libjs-simile-timeline, adapted (see the
# script's header).
add_custom_target(plexon_timeline_widget
    COMMAND ${PLEXON_NODE} ${CMAKE_SOURCE_DIR}/scripts/adapt-timeline ${PLEXON_INSTALL_DIR}
    COMMENT "Laying out the timeline widget in ${PLEXON_INSTALL_DIR}/Arquivos/timeline"
    VERBATIM)
add_dependencies(plexon_data plexon_timeline_widget)
