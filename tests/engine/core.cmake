# Unit tests of the engine core and the world (included by tests/CMakeLists.txt; paths are relative to tests/).
zentho_unit_test(test_geometry engine/test_geometry.cpp)
