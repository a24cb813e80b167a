# The engine used as another project uses it (included by tests/CMakeLists.txt; paths are relative to
# tests/). The scripts configure and build projects of their own, in folders under package-test/ of this
# build. They build the engine plainly whatever this build is: a game installs a plain engine, and a
# sanitized archive could not be linked into a plain program anyway.
set(ZENTHO_PACKAGE_WORK "${PROJECT_BINARY_DIR}/package-test")

# cmake --install into a fresh prefix, then the example game built against that prefix alone.
add_test(NAME package_example_build
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/install-and-build-example.sh"
            "${PROJECT_SOURCE_DIR}" "${ZENTHO_PACKAGE_WORK}/installed" "${CMAKE_CXX_COMPILER}")
set_tests_properties(package_example_build PROPERTIES FIXTURES_SETUP zentho_example)

# The example game so built, played.
zentho_window_test(test_example_game package/test_example_game.cpp FIXTURE zentho_example)
target_link_libraries(test_example_game PRIVATE zentho_program_support)
target_compile_definitions(test_example_game PRIVATE
    BASKET_RUN_DIR="${ZENTHO_PACKAGE_WORK}/installed/basket/run")

# The example game of cells so built, played. SFML places a new window as far down the screen as it is
# wide, so its 1000 x 800 window, made 1400 wide, needs a screen of 2000 x 1600 to be seen whole.
zentho_window_test(test_dungeon_game package/test_dungeon_game.cpp FIXTURE zentho_example SCREEN 2000x1600x24)
target_sources(test_dungeon_game PRIVATE "${PROJECT_SOURCE_DIR}/examples/dungeon/Level.cpp")
target_include_directories(test_dungeon_game PRIVATE "${PROJECT_SOURCE_DIR}/examples/dungeon")
target_link_libraries(test_dungeon_game PRIVATE zentho_program_support)
target_compile_definitions(test_dungeon_game PRIVATE
    DUNGEON_RUN_DIR="${ZENTHO_PACKAGE_WORK}/installed/dungeon/run")

# An engine with the headless platform alone, built and installed without SFML, X11, OpenAL or FreeType, and
# an outside program that plugs in a platform of its own through the installed package, against that engine
# and against the one installed above.
add_test(NAME package_own_platform
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/own-platform-package.sh"
            "${PROJECT_SOURCE_DIR}" "${ZENTHO_PACKAGE_WORK}/own-platform" "${CMAKE_CXX_COMPILER}"
            "${ZENTHO_PACKAGE_WORK}/installed/prefix")
set_tests_properties(package_own_platform PROPERTIES FIXTURES_REQUIRED zentho_example TIMEOUT 600)

# The whole tree with the headless platform alone, without SFML: the engine's tests that need no window pass,
# and the game checks the recorded games.
add_test(NAME package_headless_game
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/headless-game.sh"
            "${PROJECT_SOURCE_DIR}" "${ZENTHO_PACKAGE_WORK}/headless-game" "${CMAKE_CXX_COMPILER}")
set_tests_properties(package_headless_game PROPERTIES TIMEOUT 900)

# add_subdirectory and FetchContent: the engine alone, no install rules, and the example builds unchanged.
add_test(NAME package_as_subproject
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/build-as-subproject.sh"
            "${PROJECT_SOURCE_DIR}" "${ZENTHO_PACKAGE_WORK}/subproject" "${CMAKE_CXX_COMPILER}")

# No public header reaches for SFML, X11 or OpenAL: every one of them compiles with those out of reach.
add_test(NAME public_headers_alone
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/public-headers-alone.sh" "${PROJECT_SOURCE_DIR}/engine"
            "${CMAKE_CXX_COMPILER}")

# The engine's Debian package, libzentho-dev, made from this build: lintian, then unpacked alone into an
# empty root, where find_package(Zentho) answers this version, the headers compile alone and the example
# builds. Its library is this build's, sanitized or not, so the example is built with the same flags.
if(ZENTHO_INSTALL)
    add_test(NAME engine_debian_package
        COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/engine-package.sh" "${CMAKE_CPACK_COMMAND}"
                "${CMAKE_BINARY_DIR}/CPackConfig.cmake" "${PROJECT_VERSION}" "${PROJECT_SOURCE_DIR}"
                "${CMAKE_CXX_COMPILER}" "${ZENTHO_SANITIZER_FLAGS}")
    set_tests_properties(engine_debian_package PROPERTIES TIMEOUT 900)
endif()

# The guide's smallest game, built from the guide's text alone against the engine installed above, and
# played.
add_test(NAME guide_game_build
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/package/build-guide-game.sh"
            "${PROJECT_SOURCE_DIR}" "${ZENTHO_PACKAGE_WORK}/guide" "${CMAKE_CXX_COMPILER}"
            "${ZENTHO_PACKAGE_WORK}/installed/prefix")
set_tests_properties(guide_game_build PROPERTIES
    FIXTURES_REQUIRED zentho_example FIXTURES_SETUP zentho_guide_game)
zentho_window_test(test_guide_game package/test_guide_game.cpp FIXTURE zentho_guide_game)
target_link_libraries(test_guide_game PRIVATE zentho_program_support)
target_compile_definitions(test_guide_game PRIVATE
    GUIDE_GAME_RUN_DIR="${ZENTHO_PACKAGE_WORK}/guide/hello/build")
