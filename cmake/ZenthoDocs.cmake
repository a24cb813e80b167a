# The engine's API reference, built by Doxygen (Debian's doxygen package) into <build>/docs/html:
#     cmake --build <dir> --target docs
# Doxygen stops with an error at any warning, so an undocumented public class or member fails the build.
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no docs target")
    return()
endif()

set(ZENTHO_DOCS_OUTPUT "${PROJECT_BINARY_DIR}/docs")
configure_file("${PROJECT_SOURCE_DIR}/docs/Doxyfile.in" "${ZENTHO_DOCS_OUTPUT}/Doxyfile" @ONLY)
add_custom_target(docs
    COMMAND Doxygen::doxygen "${ZENTHO_DOCS_OUTPUT}/Doxyfile"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Building the API reference in ${ZENTHO_DOCS_OUTPUT}/html"
    VERBATIM)
