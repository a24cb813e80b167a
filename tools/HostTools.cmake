# The build-time tools that run on the host whatever the build is for, shared by the desktop build
# (tools/CMakeLists.txt) and the host build that the web build makes of them (tools/host/).

# The sound synthesizer: computes the game's sound effects and music and writes them as WAV files.
add_executable(zentho_synth "${CMAKE_CURRENT_LIST_DIR}/SoundSynth.cpp")
target_link_libraries(zentho_synth PRIVATE sfml-audio sfml-system)

# The glyph baker: renders the font's bold glyphs into the baked font that the web platform draws with, at
# the sizes of the characters of the character drawCell and of the cells.
find_package(Freetype REQUIRED)
add_executable(zentho_glyphs "${CMAKE_CURRENT_LIST_DIR}/GlyphBaker.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/GlyphRepertoire.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/../engine/platform/GlyphFit.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/../engine/platform/desktop/FontFace.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/../engine/platform/web/BakedFont.cpp"
                             "${CMAKE_CURRENT_LIST_DIR}/../engine/platform/web/GlyphAtlas.cpp")
target_include_directories(zentho_glyphs PRIVATE "${CMAKE_CURRENT_LIST_DIR}/../engine" "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(zentho_glyphs PRIVATE Freetype::Freetype)
