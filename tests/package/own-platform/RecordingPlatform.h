#pragma once

// A platform of the smallest kind a game could write: no window, no sound, a picture nobody sees but that
// it keeps, cell by cell, for whoever asks what it was given. Events are the ones fed to it.
#include <zn/Platform.h>

#include <deque>
#include <vector>

class RecordingPlatform : public zn::Platform {
public:
    /// What was added to the frame being gathered, and what the last present() showed.
    std::vector<zn::Cell> cells;
    std::vector<zn::CellOutline> outlines;
    std::vector<zn::Cell> shownCells;
    std::vector<zn::CellOutline> shownOutlines;
    /// The window's settings, and how many frames were presented.
    zn::WindowSettings window;
    int presented = 0;
    /// Whether it reports the pointer in cells rather than pixels.
    bool cellPointer = false;

    /// Has the event arrive at the next poll.
    void feed(const zn::WindowEvent& event) { m_events.push_back(event); }

    bool openWindow(const zn::WindowSettings& settings) override {
        window = settings;
        m_open = true;
        return true;
    }
    void closeWindow() override { m_open = false; }
    bool isWindowOpen() const override { return m_open; }
    void setWindowTitle(const std::string& title) override { window.title = title; }
    void setKeyRepeatEnabled(bool on) override { window.keyRepeat = on; }
    zn::PixelArea pictureArea() const override {
        return cellPointer ? zn::PixelArea{0, 0, window.columns, window.rows}
                           : zn::PixelArea{0, 0, window.width, window.height};
    }
    zn::PointerUnits pointerUnits() const override {
        return cellPointer ? zn::PointerUnits::CELLS : zn::PointerUnits::PIXELS;
    }

    // Cells are kept as they come: there is no font to read.
    std::string fontFileFor(const std::string&) const override { return ""; }
    bool loadFont(const std::string&, unsigned int) override { return true; }
    bool hasGlyph(char32_t codePoint) const override { return codePoint != U'\U0001F642'; }
    void addCell(const zn::Cell& cell) override { cells.push_back(cell); }
    void addOutline(const zn::CellOutline& outline) override { outlines.push_back(outline); }
    void flush() override {}
    void present() override {
        shownCells.swap(cells);
        shownOutlines.swap(outlines);
        cells.clear();
        outlines.clear();
        ++presented;
    }
    bool showsPicture() const override { return true; }

    bool pollEvent(zn::WindowEvent& event) override {
        if (m_events.empty()) {
            return false;
        }
        event = m_events.front();
        m_events.pop_front();
        if (event.type == zn::WindowEvent::Type::KEY_PRESSED) {
            m_down.push_back(event.key);
        } else if (event.type == zn::WindowEvent::Type::KEY_RELEASED) {
            m_down.clear();
        }
        return true;
    }
    bool hasFocus() const override { return m_open; }
    bool isKeyDown(zn::Key key) const override {
        for (zn::Key down : m_down) {
            if (down == key) {
                return true;
            }
        }
        return false;
    }
    bool isButtonDown(zn::MouseButton) const override { return false; }
    void pointerPosition(int& x, int& y) const override {
        x = 0;
        y = 0;
    }

    bool soundDeviceOpens() override { return false; }
    std::unique_ptr<zn::SoundPlayback> loadSound(zn::DataFile&) override { return nullptr; }
    std::unique_ptr<zn::MusicPlayback> openMusic(std::unique_ptr<zn::DataFile>) override { return nullptr; }
    void setMuted(bool) override {}

    void sleep(int) override {}

private:
    bool m_open = false;
    std::deque<zn::WindowEvent> m_events;
    std::vector<zn::Key> m_down;
};
