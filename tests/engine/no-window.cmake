# The engine's tests that need no window and no SFML, and so run in a build without the desktop platform too
# (included by tests/CMakeLists.txt; paths are relative to tests/): the core and the world, sprite files,
# the pixel platforms' layout, and the engine on a platform of the test's own.
include(engine/core.cmake)
zentho_engine_test(test_sprite_file engine/test_sprite_file.cpp)
zentho_engine_test(test_xp_image engine/test_xp_image.cpp)
zentho_engine_test(test_cp437 engine/test_cp437.cpp)
zentho_engine_test(test_tileset engine/test_tileset.cpp)
zentho_engine_test(test_cell_batch engine/test_cell_batch.cpp)
zentho_engine_test(test_cell_grid engine/test_cell_grid.cpp)
zentho_engine_test(test_glyph_fit engine/test_glyph_fit.cpp)
zentho_engine_test(test_pad_mapping engine/test_pad_mapping.cpp)
zentho_engine_test(test_pixel_grid engine/test_pixel_grid.cpp)
zentho_engine_test(test_own_platform engine/test_own_platform.cpp)
target_include_directories(test_own_platform PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/package/own-platform")
