#pragma once

#include "platform/Platform.h"

namespace zn {

/// The platform of a run with no one watching: checking a recorded game, or a test without a display
/// server. Its window is a note that one is open, with the picture filling it; no picture is shown, and what
/// is drawn goes nowhere;
/// no event ever arrives and no key or button is ever down; sounds and music load from files the engine
/// found readable and stay silent; and it never waits, so the loop runs as fast as it goes.
class HeadlessPlatform : public Platform {
public:
    bool openWindow(const WindowSettings& settings) override;
    void closeWindow() override { m_open = false; }
    bool isWindowOpen() const override { return m_open; }
    void setWindowTitle(const std::string&) override {}
    void setKeyRepeatEnabled(bool) override {}
    PixelArea pictureArea() const override { return m_pictureArea; }

    bool loadFont(const std::string&, unsigned int) override { return true; }
    /// No font is read, so there is no glyph of any code point.
    bool hasGlyph(char32_t) const override { return false; }
    void addCell(const Cell&) override {}
    void addOutline(const CellOutline&) override {}
    void flush() override {}
    void present() override {}
    bool showsPicture() const override { return false; }

    bool pollEvent(WindowEvent&) override { return false; }
    /// Nothing else can take the keyboard from a window no one sees.
    bool hasFocus() const override { return m_open; }
    bool isKeyDown(Key) const override { return false; }
    bool isButtonDown(MouseButton) const override { return false; }
    void pointerPosition(int& x, int& y) const override;

    bool soundDeviceOpens() override { return true; }
    std::unique_ptr<SoundPlayback> loadSound(DataFile& file) override;
    std::unique_ptr<MusicPlayback> openMusic(std::unique_ptr<DataFile> file) override;
    void setMuted(bool) override {}

    void sleep(int) override {}

private:
    bool m_open = false;
    PixelArea m_pictureArea;
};

} // namespace zn
