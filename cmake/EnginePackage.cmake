# The engine as a Debian package for those who write games on it, libzentho-dev: the static library, the
# public headers and the CMake package, which the engine's own install rules put into the component
# "Development", with its copyright, Debian changelog and the engine's changelog. Included by
# Packaging.cmake, before CPack, so that `--target package` makes it beside the game's package.

set(ZENTHO_ENGINE_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/libzentho-dev")
configure_file("${ZENTHO_PACKAGING_SOURCE}/engine-copyright.in" "${ZENTHO_PACKAGING_BUILD}/engine/copyright" @ONLY)
configure_file("${ZENTHO_PACKAGING_SOURCE}/engine-changelog.in" "${ZENTHO_PACKAGING_BUILD}/engine/changelog"
               @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/CHANGELOG.md" "${ZENTHO_PACKAGING_BUILD}/engine/CHANGELOG.md" COPYONLY)

set(ZENTHO_ENGINE_COMPRESSED_FILES "")
foreach(name IN ITEMS changelog CHANGELOG.md)
    add_custom_command(
        OUTPUT "${ZENTHO_PACKAGING_BUILD}/engine/${name}.gz"
        COMMAND gzip -9 -n -k -f "${ZENTHO_PACKAGING_BUILD}/engine/${name}"
        DEPENDS "${ZENTHO_PACKAGING_BUILD}/engine/${name}"
        COMMENT "Compressing the engine's ${name}"
        VERBATIM)
    list(APPEND ZENTHO_ENGINE_COMPRESSED_FILES "${ZENTHO_PACKAGING_BUILD}/engine/${name}.gz")
endforeach()
add_custom_target(zentho_engine_package_files ALL DEPENDS ${ZENTHO_ENGINE_COMPRESSED_FILES})
install(FILES "${ZENTHO_PACKAGING_BUILD}/engine/copyright" ${ZENTHO_ENGINE_COMPRESSED_FILES}
        DESTINATION "${ZENTHO_ENGINE_DOCDIR}" COMPONENT Development)

# Each package is a group of components; the names of the groups name CPack's variables for each package.
set(CPACK_COMPONENT_DEVELOPMENT_GROUP EnginePackage)
set(CPACK_DEBIAN_ENGINEPACKAGE_PACKAGE_NAME libzentho-dev)
set(CPACK_DEBIAN_ENGINEPACKAGE_PACKAGE_SECTION libdevel)
# What the CMake package finds for the engine's platform.
set(CPACK_DEBIAN_ENGINEPACKAGE_PACKAGE_DEPENDS "libsfml-dev (>= 2.5), libopenal-dev, libx11-dev, libfreetype-dev")
string(CONCAT CPACK_DEBIAN_ENGINEPACKAGE_DESCRIPTION
    "character-cell game engine (development files)\n"
    "Zentho is a small C++17 engine for games drawn entirely in coloured\n"
    "character cells: managers for the game loop, the world and its objects,\n"
    "events, sprites from text files, sound, input and replays of recorded\n"
    "input. This package holds its static library, its headers and the CMake\n"
    "package found with find_package(Zentho).")
