# The engine's API reference, built by Doxygen (Debian's doxygen package) into <build>/docs/html:
#     cmake --build <dir> --target docs
# Doxygen stops with an error at any warning, so an undocumented public class or member fails the build.
# The reference is made again only when a public header or a page of the guide changed; the engine's
# documentation package (EnginePackage.cmake) builds it with every build.
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no docs target")
    return()
endif()

set(ZENTHO_DOCS_OUTPUT "${PROJECT_BINARY_DIR}/docs")
set(ZENTHO_DOCS_HTML "${ZENTHO_DOCS_OUTPUT}/html")
configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${ZENTHO_DOCS_OUTPUT}/Doxyfile" @ONLY)
file(GLOB ZENTHO_DOCS_INPUTS CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/engine/zn/*.h" "${PROJECT_SOURCE_DIR}/docs/*.md")
# The folder is made afresh, so that no page of a class since removed stays in it.
add_custom_command(
    OUTPUT "${ZENTHO_DOCS_OUTPUT}/html.stamp"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${ZENTHO_DOCS_HTML}"
    COMMAND Doxygen::doxygen "${ZENTHO_DOCS_OUTPUT}/Doxyfile"
    COMMAND ${CMAKE_COMMAND} -E touch "${ZENTHO_DOCS_OUTPUT}/html.stamp"
    DEPENDS "${ZENTHO_DOCS_OUTPUT}/Doxyfile" ${ZENTHO_DOCS_INPUTS}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Building the API reference in ${ZENTHO_DOCS_HTML}"
    VERBATIM)
add_custom_target(docs DEPENDS "${ZENTHO_DOCS_OUTPUT}/html.stamp")
