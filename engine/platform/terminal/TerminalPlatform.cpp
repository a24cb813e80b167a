/*
 * Runs a game's window on a terminal descriptor. openWindow() makes the screen, enters the
 * terminal's mode and sends the opening sequences; after that each pollEvent() first takes in the
 * waiting bytes and signals, then hands out one event. addCell() collects a frame in m_screen,
 * which present() turns into bytes and writes. m_fd is -1 while no window is open, and reading,
 * writing and presenting then do nothing. Sound requests get silent objects.
 */
#include "platform/terminal/TerminalPlatform.h"

#include "platform/SilentMusic.h"
#include "platform/SilentSound.h"
#include "platform/terminal/TerminalMode.h"
#include "zn/LogManager.h"
#include "zn/Utf8.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace zn {

namespace {

// Keeps the title the terminal had, so that it comes back at the end.
const char* const SAVE_TITLE = "\x1b[22;0t";
const char* const RESTORE_TITLE = "\x1b[23;0t";
// Reports of every pointer move and button as cells in decimal, and of the focus gained and lost.
const char* const REPORTS_ON = "\x1b[?1000h\x1b[?1003h\x1b[?1006h\x1b[?1004h";
const char* const REPORTS_OFF = "\x1b[?1004l\x1b[?1006l\x1b[?1003l\x1b[?1000l";

const DrawingColor OPAQUE_BLACK{0, 0, 0, 255};

// A steady clock, so that a change of the system's time cannot stretch or cut short the waits
// TerminalInput measures.
long long millisecondsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether the code point is one the terminal draws in two columns, or over the one before it.
bool takesOtherThanOneColumn(char32_t c) {
    // U+0301, for instance, is drawn over the letter before it and U+4E2D fills two columns:
    // either would put the rest of the row out of step with the grid.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1100 && c <= 0x115F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

TerminalPlatform::TerminalPlatform() = default;

TerminalPlatform::TerminalPlatform(int terminal) : m_givenFd(terminal) {}

TerminalPlatform::~TerminalPlatform() {
    closeWindow();
}

bool TerminalPlatform::openWindow(const WindowSettings& settings) {
    m_input.setKeyRepeat(settings.keyRepeat);
    const TerminalPalette::Depth depth =
        TerminalPalette::depthOf(std::getenv("TERM"), std::getenv("COLORTERM"));
    m_screen = std::make_unique<TerminalScreen>(settings.columns, settings.rows, depth);
    // A call while the window is open replaces the screen but keeps the terminal and the mode
    // already entered.
    if (m_fd < 0) {
        // O_NOCTTY keeps the open from changing the process's controlling terminal, and O_CLOEXEC
        // keeps the descriptor out of programs it executes.
        const int fd = m_givenFd >= 0 ? m_givenFd : open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            LogManager::instance().write(
                "No terminal to play in: the program has no controlling terminal.\n");
            return false;
        }
        // The query's answer comes back as input, so it is readTerminal() that later pushes the
        // keyboard flags.
        const std::string enter =
            std::string(SAVE_TITLE) + TerminalScreen::ENTER + REPORTS_ON + TerminalInput::QUERY;
        // Undoes the modes in the reverse order: the keyboard flags first, the title last.
        const std::string leave =
            std::string(TerminalInput::POP_FLAGS) + REPORTS_OFF + TerminalScreen::LEAVE + RESTORE_TITLE;
        if (TerminalMode::enter(fd, enter, leave) != 0) {
            LogManager::instance().write("No terminal to play in: its settings cannot be changed.\n");
            // Only a descriptor opened here is closed; one the caller gave stays open.
            if (fd != m_givenFd) {
                ::close(fd);
            }
            return false;
        }
        // Set only after the mode is entered, so a failed open leaves isWindowOpen() false.
        m_fd = fd;
    }
    readTerminalSize();
    m_screen->invalidate();
    setWindowTitle(settings.title);
    return true;
}

void TerminalPlatform::closeWindow() {
    if (m_fd < 0) {
        return;
    }
    // Must come before the close, since the restore writes to this descriptor.
    TerminalMode::leave();
    if (m_fd != m_givenFd) {
        ::close(m_fd);
    }
    m_fd = -1;
}

void TerminalPlatform::setWindowTitle(const std::string& title) {
    std::string shown;
    for (const char c : title) {
        // A control character would end the title's sequence early.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            // Bytes from 0x80 up are kept, so UTF-8 titles stay whole; without the unsigned cast
            // they would be negative, and dropped, where char is signed.
            shown += c;
        }
    }
    writeBytes("\x1b]2;" + shown + "\x1b\\");
}

PixelArea TerminalPlatform::pictureArea() const {
    if (!m_screen) {
        return PixelArea{};
    }
    return PixelArea{0, 0, m_screen->columns(), m_screen->rows()};
}

std::string TerminalPlatform::fontFileFor(const std::string& file) const {
    (void)file;
    return "";
}

bool TerminalPlatform::loadFont(const std::string& bytes, unsigned int characterSize) {
    (void)bytes;
    (void)characterSize;
    return true;
}

bool TerminalPlatform::hasGlyph(char32_t codePoint) const {
    // Control characters would move the terminal's cursor rather than show.
    return isUnicodeScalar(codePoint) && codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint < 0xA0) &&
           !takesOtherThanOneColumn(codePoint);
}

void TerminalPlatform::addCell(const Cell& cell) {
    // Converting NaN, an infinity or a value beyond int's range to int is undefined, so such cells
    // are dropped before the casts below.
    if (!m_screen || !std::isfinite(cell.column) || !std::isfinite(cell.row) ||
        std::fabs(cell.column) > 1e6f || std::fabs(cell.row) > 1e6f) {
        return;
    }
    // Rounds down rather than towards zero: -0.5 becomes column -1, where a plain cast would put
    // it in column 0.
    const int column = static_cast<int>(std::floor(cell.column));
    const int row = static_cast<int>(std::floor(cell.row));
    // A CHARACTER cell is drawn on black whatever background it carries.
    if (cell.look == CellLook::CHARACTER) {
        m_screen->setCell(column, row, cell.codePoint, cell.foreground, OPAQUE_BLACK);
    } else if (cell.background.alpha != 0) {
        m_screen->setCell(column, row, cell.codePoint, cell.foreground, cell.background);
    } else if (cell.codePoint != U' ') {
        // Over a transparent background a blank has no ink to show: what is under it stays.
        m_screen->setGlyph(column, row, cell.codePoint, cell.foreground);
    }
}

void TerminalPlatform::present() {
    if (m_fd < 0 || !m_screen) {
        return;
    }
    m_output.clear();
    m_screen->writeFrame(m_output);
    writeBytes(m_output);
    // Cells do not carry over: whatever the next frame should show has to be added again.
    m_screen->clear();
}

bool TerminalPlatform::pollEvent(WindowEvent& event) {
    // Read on every call, even with events still queued, so a caller that polls until false has
    // also taken in what arrived meanwhile.
    readTerminal();
    // A close asked for by SIGINT goes ahead of the queued input; being a flag, several requests
    // before this point make one event.
    if (m_closeRequested) {
        m_closeRequested = false;
        event = WindowEvent{};
        event.type = WindowEvent::Type::CLOSE_REQUESTED;
        return true;
    }
    return m_input.pollEvent(event);
}

void TerminalPlatform::pointerPosition(int& x, int& y) const {
    x = m_input.pointerColumn();
    y = m_input.pointerRow();
}

std::unique_ptr<SoundPlayback> TerminalPlatform::loadSound(DataFile& file) {
    (void)file;
    return std::make_unique<SilentSound>();
}

// The file is owned here and released on return, without being read.
std::unique_ptr<MusicPlayback> TerminalPlatform::openMusic(std::unique_ptr<DataFile> file) {
    (void)file;
    return std::make_unique<SilentMusic>();
}

void TerminalPlatform::sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TerminalPlatform::readTerminal() {
    if (m_fd < 0) {
        return;
    }
    char bytes[4096];
    // One time serves the whole pass, so feed() and advance() measure their waits against the same
    // moment.
    const long long now = millisecondsNow();
    for (;;) {
        const ssize_t count = read(m_fd, bytes, sizeof bytes);
        // 0 is the usual end, since reads in this mode never wait; an error ends the loop too.
        if (count <= 0) {
            break;
        }
        m_input.feed(bytes, static_cast<std::size_t>(count), now);
    }
    // After the reads, so that bytes already here can complete an escape sequence or keep a key
    // held before the waits are judged.
    m_input.advance(now);
    // True a single time, which keeps the one push matched by the one pop in the leave bytes.
    if (m_input.takeProtocolAnswer()) {
        writeBytes(TerminalInput::PUSH_FLAGS);
    }
    if (TerminalMode::interrupted()) {
        m_closeRequested = true;
    }
    if (TerminalMode::resized()) {
        readTerminalSize();
    }
}

void TerminalPlatform::readTerminalSize() {
    struct winsize size {};
    // A size of 0 means the terminal does not know its own, so the last size set stays in force.
    if (m_fd >= 0 && m_screen && ioctl(m_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        m_screen->setTerminalSize(size.ws_col, size.ws_row);
    }
}

void TerminalPlatform::writeBytes(const std::string& bytes) {
    std::size_t written = 0;
    // The test of m_fd makes calls without an open window, such as setWindowTitle(), write
    // nothing.
    while (m_fd >= 0 && written < bytes.size()) {
        const ssize_t count = write(m_fd, bytes.data() + written, bytes.size() - written);
        // Interrupted before anything was written: the same bytes are tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Any other failure gives up the rest of the bytes; m_bytesWritten counts only those that
        // went out.
        if (count <= 0) {
            return;
        }
        written += static_cast<std::size_t>(count);
        m_bytesWritten += count;
    }
}

} // namespace zn
