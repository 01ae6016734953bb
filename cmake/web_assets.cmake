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
