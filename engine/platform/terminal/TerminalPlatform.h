#pragma once

#include "platform/terminal/TerminalInput.h"
#include "platform/terminal/TerminalScreen.h"
#include "zn/Platform.h"

#include <memory>
#include <string>

namespace zn {

/// The platform of a game played in a terminal, through escape sequences on the process's controlling
/// terminal (/dev/tty).
///
/// What it implements:
/// - The picture as the terminal's own cells: each cell's code point in its colours, 24-bit where COLORTERM
///   says "truecolor" or "24bit", from the 256-colour palette where TERM ends in "-256color", otherwise from
///   the 16 colours; only the cells that changed since the last frame are written. A cell placed between
///   cells stands in the one its top-left corner is in. The alternate screen, the cursor hidden.
/// - Keys with their releases where the terminal has the progressive keyboard protocol (kitty and others),
///   otherwise as typed, held while their auto-repeat keeps coming (see TerminalInput for what is lost).
///   Ctrl+C, and a SIGINT, ask to close, as a window's close button does.
/// - The mouse in cells (SGR reports: moves, presses, the buttons held); focus reports.
/// - A terminal smaller than the grid shows a line asking for a larger one until it is large enough.
/// - The terminal given back as it was on every way out, signals and crashes included (TerminalMode).
///
/// What it does not: no sound (sounds and music load and stay silent); no outlines, which are one pixel
/// wide and black on a window; no glyphs that take two columns or combine with another (hasGlyph is false
/// for them, so they come as U+FFFD); no window title where the terminal shows none; no gamepads.
class TerminalPlatform : public Platform {
public:
    /// Plays on the process's controlling terminal (/dev/tty), opened with the window.
    TerminalPlatform();
    /// Plays on the terminal open as `terminal`, which the caller keeps open for as long as the platform.
    explicit TerminalPlatform(int terminal);
    ~TerminalPlatform() override;

    bool openWindow(const WindowSettings& settings) override;
    void closeWindow() override;
    bool isWindowOpen() const override { return m_fd >= 0; }
    void setWindowTitle(const std::string& title) override;
    void setKeyRepeatEnabled(bool on) override { m_input.setKeyRepeat(on); }
    /// The grid, in cells.
    PixelArea pictureArea() const override;
    PointerUnits pointerUnits() const override { return PointerUnits::CELLS; }

    /// The terminal draws with its own font: no font file is read.
    std::string fontFileFor(const std::string& file) const override;
    /// Never asked, since no font file is named; takes anything.
    bool loadFont(const std::string& bytes, unsigned int characterSize) override;
    /// Every code point that takes one column of the terminal.
    bool hasGlyph(char32_t codePoint) const override;
    void addCell(const Cell& cell) override;
    /// Outlines are left out.
    void addOutline(const CellOutline& outline) override { (void)outline; }
    void flush() override {}
    /// Writes the cells that changed since the last frame, then starts the next, blank, one.
    void present() override;
    bool showsPicture() const override { return true; }

    bool pollEvent(WindowEvent& event) override;
    bool hasFocus() const override { return m_input.hasFocus(); }
    bool isKeyDown(Key key) const override { return m_input.isKeyDown(key); }
    bool isButtonDown(MouseButton button) const override { return m_input.isButtonDown(button); }
    void pointerPosition(int& x, int& y) const override;

    /// Sounds play silently, so that the game loads and uses them as anywhere else.
    bool soundDeviceOpens() override { return true; }
    std::unique_ptr<SoundPlayback> loadSound(DataFile& file) override;
    std::unique_ptr<MusicPlayback> openMusic(std::unique_ptr<DataFile> file) override;
    void setMuted(bool muted) override { (void)muted; }

    void sleep(int milliseconds) override;

    /// The bytes written to the terminal since the platform was made.
    long long bytesWritten() const { return m_bytesWritten; }

private:
    // Reads what the terminal sent, and takes in the signals and the size.
    void readTerminal();
    void readTerminalSize();
    void writeBytes(const std::string& bytes);

    int m_fd = -1;
    // The terminal the caller keeps open, or -1 for the controlling terminal, opened here.
    int m_givenFd = -1;
    long long m_bytesWritten = 0;
    std::unique_ptr<TerminalScreen> m_screen;
    TerminalInput m_input;
    bool m_closeRequested = false;
    std::string m_output;
};

} // namespace zn
