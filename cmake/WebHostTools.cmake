# What a web build (emcmake) needs from the host: the build-time tools built with the host's compiler
# (tools/host/: the sound synthesizer and the glyph baker), and the glyphs of the engine's font baked at the
# display's character size, which every web game draws with. Included by the top-level CMakeLists.txt.
include(ExternalProject)

set(ZENTHO_HOST_TOOLS_DIR "${PROJECT_BINARY_DIR}/host-tools")
ExternalProject_Add(zentho_host_tools
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/tools/host"
    BINARY_DIR "${ZENTHO_HOST_TOOLS_DIR}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${ZENTHO_HOST_TOOLS_DIR}/zentho_synth" "${ZENTHO_HOST_TOOLS_DIR}/zentho_glyphs")

set(ZENTHO_FONT_SOURCE "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")
# The size the display manager draws glyphs at in its 1024 x 768 window of 80 x 24 cells.
set(ZENTHO_CHARACTER_SIZE 24)
set(ZENTHO_WEB_GLYPHS_FILE "${PROJECT_BINARY_DIR}/zn-font.glyphs")
add_custom_command(
    OUTPUT "${ZENTHO_WEB_GLYPHS_FILE}"
    COMMAND "${ZENTHO_HOST_TOOLS_DIR}/zentho_glyphs" "${ZENTHO_FONT_SOURCE}" ${ZENTHO_CHARACTER_SIZE}
            "${ZENTHO_WEB_GLYPHS_FILE}"
    DEPENDS zentho_host_tools "${ZENTHO_FONT_SOURCE}" "${PROJECT_SOURCE_DIR}/tools/GlyphBaker.cpp"
    COMMENT "Baking the font's glyphs for the web"
    VERBATIM)
add_custom_target(zentho_web_glyphs ALL DEPENDS "${ZENTHO_WEB_GLYPHS_FILE}")
