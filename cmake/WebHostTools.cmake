# What a web build (emcmake) needs from the host: the build-time tools built with the host's compiler
# (tools/host/: the sound synthesizer and the glyph baker), and the glyphs of the engine's font baked for the
# display's character size and the cells' sizes, which every web game draws with. Included by the top-level
# CMakeLists.txt.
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
# Beyond the characters of the character drawCell, the glyphs that cells are drawn with: the default repertoire (Latin-1, box
# drawing, block elements, code page 437 and U+FFFD) and the code points a game names, at the cell character
# size of each cell size named and twice it. A cell size not baked draws from the nearest one, scaled.
set(ZENTHO_WEB_CELL_SIZES "12.8x32" CACHE STRING
    "The cell sizes in pixels (WIDTHxHEIGHT, a list) that the web build bakes glyphs for")
set(ZENTHO_WEB_CODE_POINTS "" CACHE STRING
    "Code points beyond the default repertoire that the web build bakes glyphs for: hexadecimal, ranges allowed (2190-21FF,263A)")
set(ZENTHO_GLYPH_OPTIONS "")
foreach(cell IN LISTS ZENTHO_WEB_CELL_SIZES)
    list(APPEND ZENTHO_GLYPH_OPTIONS --cell "${cell}")
endforeach()
if(ZENTHO_WEB_CODE_POINTS)
    list(JOIN ZENTHO_WEB_CODE_POINTS "," ZENTHO_GLYPH_CODE_POINTS)
    list(APPEND ZENTHO_GLYPH_OPTIONS --code-points "${ZENTHO_GLYPH_CODE_POINTS}")
endif()
set(ZENTHO_WEB_GLYPHS_FILE "${PROJECT_BINARY_DIR}/zn-font.glyphs")
add_custom_command(
    OUTPUT "${ZENTHO_WEB_GLYPHS_FILE}"
    COMMAND "${ZENTHO_HOST_TOOLS_DIR}/zentho_glyphs" ${ZENTHO_GLYPH_OPTIONS} "${ZENTHO_FONT_SOURCE}"
            ${ZENTHO_CHARACTER_SIZE} "${ZENTHO_WEB_GLYPHS_FILE}"
    DEPENDS zentho_host_tools "${ZENTHO_FONT_SOURCE}" "${PROJECT_SOURCE_DIR}/tools/GlyphBaker.cpp"
            "${PROJECT_SOURCE_DIR}/tools/GlyphRepertoire.cpp" "${PROJECT_SOURCE_DIR}/engine/platform/GlyphFit.cpp"
            "${PROJECT_SOURCE_DIR}/engine/platform/web/BakedFont.cpp"
    COMMENT "Baking the font's glyphs for the web"
    VERBATIM)
add_custom_target(zentho_web_glyphs ALL DEPENDS "${ZENTHO_WEB_GLYPHS_FILE}")
