# The terminal platform's tests that need no X server (included by tests/CMakeLists.txt, with and without the
# desktop platform; paths are relative to tests/).
# The terminal platform's pieces that need no terminal: the screen writer, the colours and the reading of
# what a terminal sends.
zentho_unit_test(test_terminal_screen terminal/test_terminal_screen.cpp support/TerminalReplica.cpp)
zentho_unit_test(test_terminal_input terminal/test_terminal_input.cpp)
# The terminal given back after every way out, in a pseudo-terminal that the test plays the terminal's part
# of: a probe on the platform alone, and the game.
add_executable(zentho_terminal_probe terminal/terminal_probe.cpp)
target_link_libraries(zentho_terminal_probe PRIVATE zentho_engine)
zentho_unit_test(test_terminal_restore terminal/test_terminal_restore.cpp support/PtyProgram.cpp)
zentho_unit_test(test_terminal_platform terminal/test_terminal_platform.cpp support/PtyProgram.cpp
                 support/TerminalReplica.cpp)
foreach(test test_terminal_restore test_terminal_platform)
    target_link_libraries(${test} PRIVATE util)
    add_dependencies(${test} zentho_terminal_probe zentho)
    target_compile_definitions(${test} PRIVATE
        ZENTHO_TERMINAL_PROBE="$<TARGET_FILE:zentho_terminal_probe>" ZENTHO_PROGRAM="$<TARGET_FILE:zentho>")
endforeach()
