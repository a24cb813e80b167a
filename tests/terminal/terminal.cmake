# The terminal platform's tests (included by tests/CMakeLists.txt; paths are relative to tests/).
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
# The platform in real terminals under Xvfb: kitty, which has the keyboard protocol.
zentho_window_test(test_kitty_probe terminal/test_kitty_probe.cpp support/KittyTerminal.cpp
                   support/TerminalWindow.cpp)
add_dependencies(test_kitty_probe zentho_terminal_probe)
target_compile_definitions(test_kitty_probe PRIVATE ZENTHO_TERMINAL_PROBE="$<TARGET_FILE:zentho_terminal_probe>")
# The game played in kitty and in xterm (which has no keyboard protocol), to a game over whose replay
# verifies.
zentho_program_test(test_terminal_play terminal/test_terminal_play.cpp support/KittyTerminal.cpp
                    support/TerminalWindow.cpp support/XtermTerminal.cpp support/TerminalReplica.cpp)
target_compile_definitions(test_terminal_play PRIVATE ZENTHO_PROGRAM="$<TARGET_FILE:zentho>")
# The title page in kitty against the window's, cell by cell.
zentho_program_test(test_kitty_title terminal/test_kitty_title.cpp support/KittyTerminal.cpp support/TerminalWindow.cpp)
target_compile_definitions(test_kitty_title PRIVATE ZENTHO_PROGRAM="$<TARGET_FILE:zentho>")
