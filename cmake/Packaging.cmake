# The game as an installed desktop program, and its Debian package.
#
# The rules here install into three components. "game" holds what every installation of the game has: its
# data, the desktop entry, the icons, the manual page, the licences, and the engine's library when the
# engine is a shared one. "program" holds the program in bin/, for a plain installation, and "debian" the
# program in games/, where Debian keeps games; a plain installation leaves "debian" out. The package is
# made of "game" and "debian" alone, so whatever other rules install into other components (the engine's
# library, headers, CMake package and documentation) stays out of it: those make the engine's own
# packages (EnginePackage.cmake).
#
#     cmake --install <build>                    installs everything under CMAKE_INSTALL_PREFIX
#     cmake --build <build> --target package     makes zentho_<version>_amd64.deb and the engine's
#                                                packages (EnginePackage.cmake) in <build>

set(ZENTHO_PACKAGING_SOURCE "${CMAKE_SOURCE_DIR}/packaging")
set(ZENTHO_PACKAGING_BUILD "${CMAKE_BINARY_DIR}/packaging")
set(ZENTHO_MAINTAINER "Zentho maintainers <maintainers@users.noreply.c-seed-1edcfc6e.example>")
# Debian's place for the package's copyright and changelog, named after the package.
set(ZENTHO_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/zentho")
set(ZENTHO_FONT_LICENSE_SOURCE "/usr/share/doc/fonts-dejavu-core/copyright")
set(ZENTHO_ICON_SIZES 64 256)
# The creature the icon shows.
set(ZENTHO_ICON_SPRITE "${CMAKE_SOURCE_DIR}/sprites/sparkit-spr.txt")

# The copyright file: the project's licence, then the font's, read from the font's Debian package.
if(NOT EXISTS "${ZENTHO_FONT_LICENSE_SOURCE}")
    message(FATAL_ERROR "The font's licence is missing: ${ZENTHO_FONT_LICENSE_SOURCE} (fonts-dejavu-core)")
endif()
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" ZENTHO_LICENSE_TEXT)
file(READ "${ZENTHO_FONT_LICENSE_SOURCE}" ZENTHO_FONT_LICENSE_TEXT)
configure_file("${ZENTHO_PACKAGING_SOURCE}/copyright.in" "${ZENTHO_PACKAGING_BUILD}/copyright" @ONLY)
configure_file("${ZENTHO_PACKAGING_SOURCE}/zentho.6.in" "${ZENTHO_PACKAGING_BUILD}/zentho.6" @ONLY)
# The engine's shared library is libzentho.so.<soversion>, in the package libzentho<soversion>.
get_target_property(ZENTHO_ENGINE_SOVERSION zentho_engine SOVERSION)
configure_file("${ZENTHO_PACKAGING_SOURCE}/changelog.in" "${ZENTHO_PACKAGING_BUILD}/changelog" @ONLY)

# Manual pages and changelogs are installed compressed, without a time stamp, as Debian has them.
set(ZENTHO_COMPRESSED_FILES "")
foreach(name IN ITEMS zentho.6 changelog)
    add_custom_command(
        OUTPUT "${ZENTHO_PACKAGING_BUILD}/${name}.gz"
        COMMAND gzip -9 -n -k -f "${ZENTHO_PACKAGING_BUILD}/${name}"
        DEPENDS "${ZENTHO_PACKAGING_BUILD}/${name}"
        COMMENT "Compressing ${name}"
        VERBATIM)
    list(APPEND ZENTHO_COMPRESSED_FILES "${ZENTHO_PACKAGING_BUILD}/${name}.gz")
endforeach()

# The icons are painted at build time from the creature's sprite, with the game's font.
set(ZENTHO_ICON_FILES "")
foreach(size IN LISTS ZENTHO_ICON_SIZES)
    set(icon "${ZENTHO_PACKAGING_BUILD}/icons/${size}x${size}/zentho.png")
    add_custom_command(
        OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${ZENTHO_PACKAGING_BUILD}/icons/${size}x${size}"
        COMMAND $<TARGET_FILE:zentho_icon> "${ZENTHO_ICON_SPRITE}" "${ZENTHO_FONT_SOURCE}" ${size} "${icon}"
        DEPENDS zentho_icon "${ZENTHO_ICON_SPRITE}" "${ZENTHO_FONT_SOURCE}"
        COMMENT "Painting the ${size}x${size} icon"
        VERBATIM)
    list(APPEND ZENTHO_ICON_FILES "${icon}")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            COMPONENT game)
endforeach()
add_custom_target(zentho_install_files ALL DEPENDS ${ZENTHO_COMPRESSED_FILES} ${ZENTHO_ICON_FILES})

# The program finds its data from its own folder, the same way from bin/ as from games/.
set(ZENTHO_INSTALL_GAMESDIR games)
file(RELATIVE_PATH ZENTHO_DATA_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/zentho")
file(RELATIVE_PATH ZENTHO_DATA_FROM_GAMESDIR
     "${CMAKE_INSTALL_PREFIX}/${ZENTHO_INSTALL_GAMESDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/zentho")
if(NOT ZENTHO_DATA_FROM_BINDIR STREQUAL ZENTHO_DATA_FROM_GAMESDIR)
    message(FATAL_ERROR "The packaged program in ${ZENTHO_INSTALL_GAMESDIR}/ would not find its data: "
                        "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) must lie as deep as it.")
endif()
install(TARGETS zentho RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
install(TARGETS zentho RUNTIME DESTINATION "${ZENTHO_INSTALL_GAMESDIR}" COMPONENT debian EXCLUDE_FROM_ALL)

# A shared engine is the engine's runtime package, on which the game's package then depends; the program
# finds the library from its own folder, whatever the prefix, as well as in the system's folder.
get_target_property(ZENTHO_ENGINE_TYPE zentho_engine TYPE)
if(ZENTHO_ENGINE_TYPE STREQUAL "SHARED_LIBRARY")
    set_target_properties(zentho PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
install(DIRECTORY "${CMAKE_SOURCE_DIR}/sprites/" DESTINATION "${ZENTHO_INSTALL_DATADIR}/sprites"
        COMPONENT game FILES_MATCHING PATTERN "*.txt")
install(DIRECTORY "${ZENTHO_RUN_DIR}/sounds/" DESTINATION "${ZENTHO_INSTALL_DATADIR}/sounds"
        COMPONENT game FILES_MATCHING PATTERN "*.wav")
install(FILES "${ZENTHO_RUN_DIR}/zn-font.ttf" DESTINATION "${ZENTHO_INSTALL_DATADIR}" COMPONENT game)
install(FILES "${ZENTHO_FONT_LICENSE_SOURCE}" DESTINATION "${ZENTHO_INSTALL_DATADIR}" RENAME zn-font-LICENSE
        COMPONENT game)
install(FILES "${ZENTHO_PACKAGING_SOURCE}/zentho.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
        COMPONENT game)
install(FILES "${ZENTHO_PACKAGING_BUILD}/zentho.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT game)
install(FILES "${ZENTHO_PACKAGING_BUILD}/copyright" "${ZENTHO_PACKAGING_BUILD}/changelog.gz"
        DESTINATION "${ZENTHO_INSTALL_DOCDIR}" COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentho)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zentho developers")
set(CPACK_PACKAGE_CONTACT "${ZENTHO_MAINTAINER}")
# CPack would put one summary before every package's description; each package's description here starts
# with its own instead.
set(ZENTHO_GAME_SUMMARY "arcade game drawn in coloured character cells")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zentho is a single-player arcade game drawn entirely in coloured character\n"
    "cells, 80 by 24 in a window. You choose one of three creatures, each with\n"
    "its own health, speed and two attacks, and survive the enemies that fly\n"
    "into a walled arena three screens wide and three high. Every enemy\n"
    "destroyed scores a point, and the score also grows with every second.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Four packages: the game's components in one, the engine's library, development files and documentation
# in one each.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game debian Runtime Development Documentation)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENT_GAME_GROUP GamePackage)
set(CPACK_COMPONENT_DEBIAN_GROUP GamePackage)
set(CPACK_DEBIAN_GAMEPACKAGE_PACKAGE_NAME zentho)
# A package of a group takes its description from here: the summary line, then the long text.
set(CPACK_DEBIAN_GAMEPACKAGE_DESCRIPTION "${ZENTHO_GAME_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
include(cmake/EnginePackage.cmake)
if(ZENTHO_ENGINE_TYPE STREQUAL "SHARED_LIBRARY")
    # The engine's library is not installed on the system while the package is made, so dpkg-shlibdeps is
    # shown it in the build, and the dependency on its package is named here.
    set(CPACK_DEBIAN_GAMEPACKAGE_PACKAGE_DEPENDS "${ZENTHO_RUNTIME_PACKAGE} ${ZENTHO_EXACT_VERSION}")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}/engine")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
