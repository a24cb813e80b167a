#pragma once

#include "platform/MusicPlayback.h"
#include "platform/Pixels.h"
#include "platform/SoundPlayback.h"
#include "platform/WindowEvent.h"
#include "zn/Color.h"
#include "zn/EventMouse.h"
#include "zn/Key.h"
#include "zn/PadKeys.h"

#include <memory>
#include <string>

namespace zn {

class DataFile;

/// What a window is made with.
struct WindowSettings {
    /// The picture's size in pixels: the window's own size, unless it is full screen.
    int width = 0;
    int height = 0;
    /// The title, in UTF-8.
    std::string title;
    /// Whether the window covers the whole screen, with the picture as large as it fits (see letterbox).
    bool fullScreen = false;
    /// Whether a held key sends repeated presses.
    bool keyRepeat = true;
    /// Whether the window has a resize handle and can be maximised. Any window may still be resized by
    /// force (a window manager's choice); its picture is then placed anew as for one resized by hand.
    bool resizable = false;
    /// Whether the picture is scaled by whole numbers only, when the window is not its size (see
    /// placePicture).
    bool wholeNumberScaling = false;
};

/// Everything the engine asks of the world outside the program: a window, a frame of character cells drawn
/// into it, the events of a frame (keys, pointer, focus, close), sound effects and music, and the wait
/// between frames. The managers reach the outside world only through the platform in use (platformInUse());
/// nothing else in the engine names a window, graphics, input or audio library.
///
/// The desktop platform does all this with SFML, X11 and OpenAL; the headless one has no window, no picture
/// and no sound, and does not wait, so that a recorded game is checked as fast as it goes. A platform whose
/// host calls each frame, such as a browser's, never waits: it runs GameManager::runFrame() once per call.
///
/// A frame is drawn in the picture's own pixels, quad by quad in the order given, over black; present()
/// shows it and starts the next one over black. Pointer positions come in window pixels: pictureArea() tells
/// where the picture stands in the window.
class Platform {
public:
    virtual ~Platform() = default;

    /// Makes the window anew (closing any made before): the title bar and close button, or full screen.
    /// False when no window can be made.
    virtual bool openWindow(const WindowSettings& settings) = 0;
    /// Closes the window, if it is open.
    virtual void closeWindow() = 0;
    /// Whether the window is open.
    virtual bool isWindowOpen() const = 0;
    /// Shows the title, in UTF-8, on the open window.
    virtual void setWindowTitle(const std::string& title) = 0;
    /// Turns the open window's key repeat on or off.
    virtual void setKeyRepeatEnabled(bool on) = 0;
    /// Where the picture stands in the window, in window pixels. A platform whose window can change its
    /// size places the picture anew, by placePicture(), before it reports the first event that follows
    /// the change, and draws its next frame whole.
    virtual PixelArea pictureArea() const = 0;
    /// Gives the open window a resize handle, or takes it away, as WindowSettings::resizable does for a new
    /// one; false when that needed a new window and none could be made. Where the window's size is never
    /// the player's to choose (a page's canvas, no window at all), nothing changes.
    virtual bool setResizable(bool on) {
        (void)on;
        return true;
    }
    /// Scales the picture in the open window by whole numbers only, or as large as it fits, as
    /// WindowSettings::wholeNumberScaling does for a new one. Where the picture always fills its window
    /// exactly, nothing changes.
    virtual void setWholeNumberScaling(bool on) { (void)on; }
    /// Whether a window opened in full screen still is. A browser leaves full screen by itself, on its own
    /// key for that; elsewhere full screen lasts until the engine ends it.
    virtual bool keepsFullScreen() const { return true; }
    /// Whether the program can end when the game asks: a page in a browser's tab has nothing to go back to,
    /// and its tab would only stand on the last picture.
    virtual bool canQuit() const { return true; }

    /// The file that holds the font named `file` here: `file` itself, unless the platform draws glyphs baked
    /// from it ahead of time (a browser's). The engine reads it, checked and bounded, for loadFont().
    virtual std::string fontFileFor(const std::string& file) const { return file; }
    /// Loads the font that glyphs are drawn with, at `characterSize` pixels, from the bytes of the file that
    /// fontFileFor() named; false when they are not a font it can use.
    virtual bool loadFont(const std::string& bytes, unsigned int characterSize) = 0;
    /// Adds an opaque black rectangle to the frame.
    virtual void addBackground(const PixelRect& rect) = 0;
    /// Adds the font's bold glyph of the character, in `color`, laid out as a one-character text whose
    /// top-left corner is at (x, y).
    virtual void addGlyph(float x, float y, char ch, DrawingColor color) = 0;
    /// Adds a solid rectangle in `color`.
    virtual void addFill(const PixelRect& rect, DrawingColor color) = 0;
    /// Adds the glyph of the code point in `color`, fitted inside the cell `cell` by the glyph-fit rule
    /// (platform/GlyphFit.h); a code point the font lacks gets the replacement glyph.
    virtual void addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) = 0;
    /// Whether the font has a glyph for the code point (after loadFont).
    virtual bool hasGlyph(char32_t codePoint) const = 0;
    /// Adds a 1-pixel outline just outside the rectangle.
    virtual void addOutline(const PixelRect& rect, DrawingColor color) = 0;
    /// Draws what was added to the frame since the last flush without showing it, so that it can be read
    /// back.
    virtual void flush() = 0;
    /// Shows the frame, then starts the next one over black.
    virtual void present() = 0;
    /// Whether a frame drawn is ever seen. Where it is not, the game loop leaves its drawing pass out, so
    /// that a recorded game is checked as fast as its rules run.
    virtual bool showsPicture() const = 0;

    /// Takes the oldest event waiting for the window into `event`; false when none is waiting.
    virtual bool pollEvent(WindowEvent& event) = 0;
    /// Whether the window has the keyboard focus.
    virtual bool hasFocus() const = 0;
    /// Whether the key is down now.
    virtual bool isKeyDown(Key key) const = 0;
    /// Whether the mouse button is down now.
    virtual bool isButtonDown(MouseButton button) const = 0;
    /// The pointer's place in the window, in pixels from its top-left corner.
    virtual void pointerPosition(int& x, int& y) const = 0;
    /// Whether the whole keyboard is heard (see InputManager::hearWholeKeyboard()), so that a page keeps the
    /// rest of the keyboard from the browser's own use and tells its keypad's Enter from ENTER. The platform
    /// reports every other key it can either way: the input manager leaves out what is not heard.
    virtual void setWholeKeyboard(bool on) { (void)on; }
    /// Whether the game listens to the mouse wheel, so that a page keeps a wheel turned over the game from
    /// scrolling the page; the platform reports the wheel either way.
    virtual void setWheelTaken(bool taken) { (void)taken; }
    /// From now on a gamepad's controls stand for `keys`: the pad's presses and releases come as those keys'
    /// events, and the keys it holds count as down. Where no pad is read, nothing changes.
    virtual void setPadKeys(const PadKeys& keys) { (void)keys; }

    /// Whether a sound device can be opened; asked before any sound is loaded.
    virtual bool soundDeviceOpens() = 0;
    /// A player of the sound, decoded whole from its file, open and with its header checked by the engine;
    /// null when it cannot be decoded.
    virtual std::unique_ptr<SoundPlayback> loadSound(DataFile& file) = 0;
    /// The file that holds the music track named `file` here: `file` itself, unless the platform plays a
    /// compressed copy of it (a browser's). The engine opens it, checked and bounded, for openMusic().
    virtual std::string musicFileFor(const std::string& file) const { return file; }
    /// A player of the music file, open and with its header checked, streamed from it and owning it; null
    /// when it cannot be played.
    virtual std::unique_ptr<MusicPlayback> openMusic(std::unique_ptr<DataFile> file) = 0;
    /// Silences every sound and track, or lets them be heard again.
    virtual void setMuted(bool muted) = 0;

    /// Waits for the rest of a frame: `milliseconds`.
    virtual void sleep(int milliseconds) = 0;
    /// Whether the host calls each frame itself, as a browser does: the game loop then hands its frames to
    /// callFrames() rather than looping and sleeping.
    virtual bool hostCallsFrames() const { return false; }
    /// Has the host call `frame` once every `milliseconds` from now on, until it returns false. Returns only
    /// where the host allows; a browser's never does (see GameManager::run()).
    virtual void callFrames(int milliseconds, bool (*frame)()) {
        (void)milliseconds;
        (void)frame;
    }
};

/// The platform the managers use: the build's own (the desktop) until useHeadlessPlatform().
Platform& platformInUse();
/// From now on the managers use the build's own platform; nothing changes if they already do.
void useDefaultPlatform();
/// From now on the managers use the headless platform; nothing changes if they already do.
void useHeadlessPlatform();
/// The build's own platform, made anew: defined by the one platform folder the build compiles.
std::unique_ptr<Platform> makeDefaultPlatform();

} // namespace zn
