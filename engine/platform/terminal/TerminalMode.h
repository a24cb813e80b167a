#pragma once

#include <string>

namespace zn {

/// The terminal's raw mode for the length of a game, and the terminal given back as it was on every way
/// out: the end of the program, SIGTERM, SIGHUP, a second SIGINT, and a crash (SIGSEGV, SIGBUS, SIGFPE,
/// SIGILL, SIGABRT). Given back means: the original settings of the terminal (termios) restored and the
/// bytes that leave every mode the game turned on written (the main screen, the cursor shown, the keyboard
/// protocol's flags popped, mouse and focus reports off). A signal is answered with async-signal-safe calls
/// only, then raised again with its default action, so the program ends as it would have without the game
/// (a core dump after a crash, the status of a killed process).
///
/// In raw mode Ctrl+C is a byte like any other; a SIGINT sent from outside is kept (interrupted()) for the
/// game to end as closing its window does, and only a second one ends the program at once. SIGWINCH is kept
/// for resized(). One mode is entered at a time, for the whole process.
class TerminalMode {
public:
    /// The longest `leaveBytes` enter() keeps: the restore is written from a buffer of this size, since a
    /// signal handler may not allocate.
    static constexpr std::size_t LEAVE_BYTES_LIMIT = 512;

    /// Puts the terminal of `fd` into raw mode, with reads that never wait, takes over the signals, writes
    /// `enterBytes` to it and keeps `leaveBytes` to write when it is given back. 0, or -1 when `fd` is no
    /// terminal, a mode is entered already, or the terminal's settings cannot be read or set.
    static int enter(int fd, const std::string& enterBytes, const std::string& leaveBytes);
    /// Gives the terminal back, as described above; nothing when no mode is entered.
    static void leave();
    /// Whether a SIGINT came since the last call.
    static bool interrupted();
    /// Whether a SIGWINCH came since the last call.
    static bool resized();
};

} // namespace zn
