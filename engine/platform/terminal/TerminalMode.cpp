/*
 * Puts a terminal into raw mode and undoes it again from one static record that ordinary code and
 * signal handlers share. TerminalMode::enter() fills the record, marks it entered, installs the
 * handlers and only then changes the terminal. leave(), the exit hook and the ending signals all
 * go through restoreTerminal(), which does nothing unless a mode is entered. SIGINT and SIGWINCH
 * raise counters that interrupted() and resized() read and reset.
 */
#include "platform/terminal/TerminalMode.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace zn {

namespace {

// What a signal handler reads: set up before the handlers are installed, and never freed.
struct EnteredMode {
    volatile std::sig_atomic_t entered = 0;
    int fd = -1;
    struct termios original;
    char leaveBytes[TerminalMode::LEAVE_BYTES_LIMIT];
    std::size_t leaveLength = 0;
};

EnteredMode mode;
volatile std::sig_atomic_t interruptCount = 0;
volatile std::sig_atomic_t resizeCount = 0;
bool leaveAtExitRegistered = false;

// The signals after which the program ends, with the terminal given back first.
const int ENDING_SIGNALS[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Gives the terminal back with async-signal-safe calls only.
void restoreTerminal() {
    if (!mode.entered) {
        return;
    }
    // Cleared first, so that a later call, such as the exit hook after leave(), finds nothing to
    // do and the leave bytes go out once.
    mode.entered = 0;
    std::size_t written = 0;
    while (written < mode.leaveLength) {
        const ssize_t count = write(mode.fd, mode.leaveBytes + written, mode.leaveLength - written);
        // A failed write ends the loop but not the restore: the settings below are still put back.
        if (count <= 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // TCSAFLUSH waits until the leave bytes are sent and drops unread input, so mouse reports
    // still queued do not reach the shell as typed text.
    tcsetattr(mode.fd, TCSAFLUSH, &mode.original);
}

void endOnSignal(int signalNumber) {
    restoreTerminal();
    std::signal(signalNumber, SIG_DFL);
    // Delivered with its default action once this handler returns.
    std::raise(signalNumber);
}

void noteInterrupt(int signalNumber) {
    interruptCount = interruptCount + 1;
    // The count restarts when interrupted() sees it, so two SIGINTs end the program only if no
    // poll came between them.
    if (interruptCount > 1) {
        endOnSignal(signalNumber);
    }
}

void noteResize(int) {
    resizeCount = resizeCount + 1;
}

void handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls a signal interrupts are resumed where they can be; writeAll() would otherwise
    // take an EINTR for a failure.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

void leaveAtExit() {
    TerminalMode::leave();
}

int writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            return -1;
        }
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

} // namespace

int TerminalMode::enter(int fd, const std::string& enterBytes, const std::string& leaveBytes) {
    if (mode.entered || !isatty(fd) || leaveBytes.size() > LEAVE_BYTES_LIMIT) {
        return -1;
    }
    struct termios original;
    if (tcgetattr(fd, &original) != 0) {
        return -1;
    }
    struct termios raw = original;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // With both at 0 a read returns at once, with 0 when nothing is waiting.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    mode.fd = fd;
    mode.original = original;
    std::memcpy(mode.leaveBytes, leaveBytes.data(), leaveBytes.size());
    mode.leaveLength = leaveBytes.size();
    interruptCount = 0;
    resizeCount = 0;
    // Set once the record is complete and before the handlers go in: a handler that finds it set
    // can rely on every field.
    mode.entered = 1;
    for (const int signalNumber : ENDING_SIGNALS) {
        handle(signalNumber, endOnSignal);
    }
    handle(SIGINT, noteInterrupt);
    handle(SIGWINCH, noteResize);
    if (!leaveAtExitRegistered) {
        leaveAtExitRegistered = std::atexit(leaveAtExit) == 0;
    }
    if (tcsetattr(fd, TCSAFLUSH, &raw) != 0) {
        // The mode already counts as entered, so leave() takes the handlers back as well as the
        // settings.
        leave();
        return -1;
    }
    if (writeAll(fd, enterBytes) != 0) {
        leave();
        return -1;
    }
    return 0;
}

void TerminalMode::leave() {
    if (!mode.entered) {
        return;
    }
    restoreTerminal();
    for (const int signalNumber : ENDING_SIGNALS) {
        std::signal(signalNumber, SIG_DFL);
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGWINCH, SIG_DFL);
}

bool TerminalMode::interrupted() {
    const bool came = interruptCount > 0;
    if (came) {
        interruptCount = 0;
    }
    return came;
}

bool TerminalMode::resized() {
    const bool came = resizeCount > 0;
    resizeCount = 0;
    return came;
}

} // namespace zn
