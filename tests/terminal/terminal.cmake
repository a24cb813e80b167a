# The terminal platform's tests in real terminals (included by tests/CMakeLists.txt when the desktop
# platform, and so the X helpers, are built; paths are relative to tests/).
include(terminal/terminal-no-window.cmake)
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
