# The engine as Debian packages for those who write games on it, made by `--target package` beside the
# game's (included by Packaging.cmake, before CPack):
#
#     libzentho<soversion>   the shared library, from the engine's install component "Runtime"
#     libzentho-dev          the headers, the static library, the link libzentho.so, the CMake package and
#                            zentho.pc, from the component "Development"
#     libzentho-doc          the guide, the API reference in HTML and the example games' sources, from the
#                            component "Documentation"
#
# Each has its copyright and Debian changelog in /usr/share/doc/<package>/.

set(ZENTHO_RUNTIME_PACKAGE "libzentho${ZENTHO_ENGINE_SOVERSION}")
set(ZENTHO_DEV_PACKAGE libzentho-dev)
set(ZENTHO_DOC_PACKAGE libzentho-doc)
set(ZENTHO_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${ZENTHO_DOC_PACKAGE}")
set(ZENTHO_ENGINE_PACKAGES_BUILD "${ZENTHO_PACKAGING_BUILD}/engine")

configure_file("${ZENTHO_PACKAGING_SOURCE}/engine-copyright.in" "${ZENTHO_ENGINE_PACKAGES_BUILD}/copyright"
               @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/CHANGELOG.md" "${ZENTHO_ENGINE_PACKAGES_BUILD}/CHANGELOG.md" COPYONLY)

# Stages a file to be installed gzipped, as Debian has changelogs, without a time stamp; gives its path.
function(zentho_compressed_file file result)
    add_custom_command(
        OUTPUT "${file}.gz"
        COMMAND gzip -9 -n -k -f "${file}"
        DEPENDS "${file}"
        COMMENT "Compressing ${file}"
        VERBATIM)
    set(${result} "${file}.gz" PARENT_SCOPE)
endfunction()

# The copyright and the changelog of one package, into its folder of /usr/share/doc/, with any more files.
function(zentho_engine_package_docs package component)
    set(ZENTHO_CHANGELOG_PACKAGE "${package}")
    configure_file("${ZENTHO_PACKAGING_SOURCE}/engine-changelog.in"
                   "${ZENTHO_ENGINE_PACKAGES_BUILD}/${package}/changelog" @ONLY)
    zentho_compressed_file("${ZENTHO_ENGINE_PACKAGES_BUILD}/${package}/changelog" changelog)
    set(files "${ZENTHO_ENGINE_PACKAGES_BUILD}/copyright" "${changelog}")
    foreach(extra IN LISTS ARGN)
        zentho_compressed_file("${extra}" compressed)
        list(APPEND files "${compressed}")
    endforeach()
    add_custom_target(zentho_${component}_package_files ALL DEPENDS ${files})
    install(FILES ${files} DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${component})
endfunction()

zentho_engine_package_docs(${ZENTHO_RUNTIME_PACKAGE} Runtime)
zentho_engine_package_docs(${ZENTHO_DEV_PACKAGE} Development "${ZENTHO_ENGINE_PACKAGES_BUILD}/CHANGELOG.md")
zentho_engine_package_docs(${ZENTHO_DOC_PACKAGE} Documentation)

# The documentation package: the guide and the sprite format as written, the examples' sources to copy and
# build as the guide says, and the API reference, built with every build when Doxygen is there.
install(FILES "${CMAKE_SOURCE_DIR}/docs/writing-a-game.md" "${CMAKE_SOURCE_DIR}/docs/sprite-format.md"
        DESTINATION "${ZENTHO_DOC_DIR}" COMPONENT Documentation)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/examples/" DESTINATION "${ZENTHO_DOC_DIR}/examples"
        COMPONENT Documentation)
if(TARGET docs)
    add_custom_target(zentho_api_reference ALL)
    add_dependencies(zentho_api_reference docs)
    install(DIRECTORY "${ZENTHO_DOCS_HTML}/" DESTINATION "${ZENTHO_DOC_DIR}/html" COMPONENT Documentation)
    # Registered with doc-base, so that documentation browsers list it.
    install(FILES "${ZENTHO_PACKAGING_SOURCE}/libzentho-doc.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
            RENAME libzentho-doc COMPONENT Documentation)
else()
    message(STATUS "Doxygen not found: ${ZENTHO_DOC_PACKAGE} holds no API reference")
endif()

# Each package is a group of components; the names of the groups name CPack's variables for each package.
set(CPACK_COMPONENT_RUNTIME_GROUP RuntimePackage)
set(CPACK_COMPONENT_DEVELOPMENT_GROUP DevelopmentPackage)
set(CPACK_COMPONENT_DOCUMENTATION_GROUP DocumentationPackage)
string(CONCAT ZENTHO_ENGINE_SUMMARY
    "Zentho is a small C++17 engine for games drawn entirely in coloured\n"
    "character cells: managers for the game loop, the world and its objects,\n"
    "events, sprites from text files, sound, input and replays of recorded\n"
    "input.")
set(ZENTHO_EXACT_VERSION "(= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_RUNTIMEPACKAGE_PACKAGE_NAME ${ZENTHO_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIMEPACKAGE_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIMEPACKAGE_PACKAGE_SHLIBDEPS ON)
# The shlibs file, for the packages of games linked with the library (CPack sets it for every package, and
# only one holds a shared library).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The loader's cache is brought up to date by libc's trigger, as Debian wants, not by maintainer scripts
# that call ldconfig, which CPack would write for a library in /usr/lib: it writes none when the control
# files name a postinst and a postrm of their own, and these two names are of files that never exist.
file(WRITE "${ZENTHO_ENGINE_PACKAGES_BUILD}/runtime-control/triggers" "activate-noawait ldconfig\n")
set(ZENTHO_NO_SCRIPTS "${ZENTHO_ENGINE_PACKAGES_BUILD}/runtime-control/none")
set(CPACK_DEBIAN_RUNTIMEPACKAGE_PACKAGE_CONTROL_EXTRA
    "${ZENTHO_ENGINE_PACKAGES_BUILD}/runtime-control/triggers" "${ZENTHO_NO_SCRIPTS}/postinst"
    "${ZENTHO_NO_SCRIPTS}/postrm")
set(CPACK_DEBIAN_RUNTIMEPACKAGE_DESCRIPTION
    "character-cell game engine (shared library)\n${ZENTHO_ENGINE_SUMMARY}\nThis package holds the shared library that games built on it use.")

set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_PACKAGE_NAME ${ZENTHO_DEV_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_PACKAGE_SECTION libdevel)
# What the static library links with and the CMake package finds for the engine's platform.
set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_PACKAGE_DEPENDS
    "${ZENTHO_RUNTIME_PACKAGE} ${ZENTHO_EXACT_VERSION}, libsfml-dev (>= 2.5), libopenal-dev, libx11-dev, libfreetype-dev")
# The guide's games draw with DejaVu Sans Mono.
set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_PACKAGE_RECOMMENDS "fonts-dejavu-core, pkg-config")
set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_PACKAGE_SUGGESTS "${ZENTHO_DOC_PACKAGE}")
set(CPACK_DEBIAN_DEVELOPMENTPACKAGE_DESCRIPTION
    "character-cell game engine (development files)\n${ZENTHO_ENGINE_SUMMARY}\nThis package holds its headers, its static library and the link to its\nshared one, the CMake package found with find_package(Zentho) and the\npkg-config file zentho.pc.")

set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_PACKAGE_NAME ${ZENTHO_DOC_PACKAGE})
set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_PACKAGE_ARCHITECTURE all)
# Its example games, built as the guide says, draw with DejaVu Sans Mono.
set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_PACKAGE_SUGGESTS "${ZENTHO_DEV_PACKAGE}")
set(CPACK_DEBIAN_DOCUMENTATIONPACKAGE_DESCRIPTION
    "character-cell game engine (documentation)\n${ZENTHO_ENGINE_SUMMARY}\nThis package holds the guide to writing a game on it, its API reference\nin HTML and the sources of its example games, Basket and Dungeon.")
