#pragma once

#include "Color.h"
#include "DataFile.h"
#include "EventMouse.h"
#include "Key.h"
#include "MusicPlayback.h"
#include "PadKeys.h"
#include "PixelArea.h"
#include "SoundPlayback.h"
#include "WindowEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace zn {

/// What a window is made with.
struct WindowSettings {
    /// The grid of character cells the picture shows, and the picture's size in pixels: the window's own
    /// size, unless it is full screen. A platform that draws in pixels divides the picture among the grid's
    /// cells, each width / columns by height / rows pixels; a platform that writes cells as they are needs
    /// only the grid.
    int columns = 0; ///< The grid's columns.
    int rows = 0;    ///< The grid's rows.
    int width = 0;   ///< The picture's width in pixels.
    int height = 0;  ///< The picture's height in pixels.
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

/// How a cell asks to be drawn, as the two kinds of DisplayManager::drawCell draw it.
enum class CellLook {
    /// As DisplayManager::drawCell(const Vector&, char, Color) draws: an opaque black background one cell
    /// large, moved a tenth of a cell to the left and a tenth down, then the character's glyph laid out as a
    /// one-character bold text of size 2 x trunc(min(cell width, cell height)) pixels with its top-left
    /// corner at the cell's. A blank (a space) shows only its background.
    CHARACTER,
    /// As the code-point DisplayManager::drawCell draws: the background filling the cell exactly, unless it
    /// is transparent, then the glyph of the code point fitted inside the cell so that no ink reaches a
    /// neighbour.
    CODE_POINT
};

/// One character cell of a frame, with its colours resolved: a character drawn in NO_COLOR arrives here in
/// the colour it takes (that of the last character drawn in a named colour).
struct Cell {
    /// Where the cell's top-left corner stands, in cells from the view's corner: whole numbers for cells on
    /// the grid; an object standing between cells gives fractions, and a negative or too large place is a
    /// cell wholly or partly outside the picture.
    float column = 0.0f; ///< Cells to the right of the view's corner.
    float row = 0.0f;    ///< Cells below the view's corner.
    /// What the cell shows. For CHARACTER, the character's byte read as an unsigned value (0 to 255); for
    /// CODE_POINT, a Unicode scalar value that the platform said it has a glyph for (hasGlyph), or U+FFFD.
    char32_t codePoint = U' ';
    /// The colour of the glyph.
    DrawingColor foreground;
    /// The colour behind the glyph: always opaque black for CHARACTER; for CODE_POINT, TRANSPARENT (alpha 0)
    /// when the cell leaves what was drawn under it as it is.
    DrawingColor background;
    /// How the cell is laid out.
    CellLook look = CellLook::CODE_POINT;
};

/// An outline around a rectangle of cells: a line one pixel wide just outside it, on a platform that draws
/// in pixels.
struct CellOutline {
    float column = 0.0f; ///< The rectangle's left edge, in cells to the right of the view's corner.
    float row = 0.0f;    ///< The rectangle's top edge, in cells below the view's corner.
    float width = 0.0f;  ///< The rectangle's width, in cells.
    float height = 0.0f; ///< The rectangle's height, in cells.
    /// The line's colour.
    DrawingColor color;
};

/// What the pointer's positions are counted in (see Platform::pointerUnits()).
enum class PointerUnits {
    /// Window pixels from the window's top-left corner; Platform::pictureArea() tells where the picture,
    /// and so its grid of cells, stands in the window.
    PIXELS,
    /// Cells of the grid from the picture's top-left cell: column and row, whole.
    CELLS
};

/// Everything the engine asks of the world outside the program: a window, a frame of character cells shown
/// in it, the events of a frame (keys, pointer, focus, close), sound effects and music, and the wait between
/// frames. The managers reach the outside world only through the platform in use; nothing else in the
/// engine names a window, graphics, input or audio library.
///
/// The engine builds in a desktop platform (a window of its own, drawn in pixels), a web page's, a headless
/// one (no window, no picture and no sound, no waiting, so that a recorded game is checked as fast as it
/// goes) and a terminal's, as the build chose (builtInPlatforms()). A game hands the engine a platform of
/// its own with usePlatform() before GameManager::start().
///
/// A frame is a sequence of cells and outlines, in drawing order: a later one covers what an earlier one
/// drew where they overlap. A platform that draws in pixels lays each cell out in its own pixels as
/// CellLook says, over a picture cleared to black; one that writes cells as they are (a terminal's) puts
/// each into its place on the grid and may leave outlines out. present() shows the frame and starts the
/// next, empty, one.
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
    /// Where the picture stands in the window, in the pointer's units (pointerUnits()). A platform whose
    /// window can change its size places the picture anew, by placePicture(), before it reports the first
    /// event that follows the change, and draws its next frame whole.
    virtual PixelArea pictureArea() const = 0;
    /// What pointer positions (pollEvent(), pointerPosition()) are counted in: window pixels unless the
    /// platform says cells.
    virtual PointerUnits pointerUnits() const { return PointerUnits::PIXELS; }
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
    /// from it ahead of time (a browser's). The engine reads it, checked and bounded, for loadFont(). ""
    /// for a platform that shows cells in glyphs of its own (a terminal's): no font is read, and loadFont()
    /// is never asked.
    virtual std::string fontFileFor(const std::string& file) const { return file; }
    /// Loads the font that glyphs are drawn with from the bytes of the file that fontFileFor() named, with
    /// `characterSize` the size in pixels of CellLook::CHARACTER's glyphs; false when they are not a font it
    /// can use. Asked only of a platform that showsPicture(), after its window opened.
    virtual bool loadFont(const std::string& bytes, unsigned int characterSize) = 0;
    /// Whether the platform can show the code point's glyph (after loadFont); a code point it cannot comes
    /// to addCell() as U+FFFD instead.
    virtual bool hasGlyph(char32_t codePoint) const = 0;
    /// Adds a cell to the frame, over everything added before it.
    virtual void addCell(const Cell& cell) = 0;
    /// Adds an outline to the frame, over everything added before it.
    virtual void addOutline(const CellOutline& outline) = 0;
    /// Draws what was added to the frame since the last flush without showing it, so that it can be read
    /// back.
    virtual void flush() = 0;
    /// Shows the frame, then starts the next one, empty.
    virtual void present() = 0;
    /// Whether a frame drawn is ever seen. Where it is not, the game loop leaves its drawing pass out, so
    /// that a recorded game is checked as fast as its rules run.
    virtual bool showsPicture() const = 0;

    /// Takes the oldest event waiting for the window into `event`; false when none is waiting. Pointer
    /// positions are in pointerUnits().
    virtual bool pollEvent(WindowEvent& event) = 0;
    /// Whether the window has the keyboard focus.
    virtual bool hasFocus() const = 0;
    /// Whether the key is down now.
    virtual bool isKeyDown(Key key) const = 0;
    /// Whether the mouse button is down now.
    virtual bool isButtonDown(MouseButton button) const = 0;
    /// The pointer's place, in pointerUnits(): window pixels from the window's top-left corner, or the cell.
    virtual void pointerPosition(int& x, int& y) const = 0;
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

/// From now on the engine uses `platform`, the game's own, in place of a built-in one: given before
/// GameManager::start(), which then starts on it (GameManager::startHeadless() still starts headless). 0,
/// or -1 (a line in the log, and the platform is dropped) once the game manager has started, or for none.
int usePlatform(std::unique_ptr<Platform> platform);

/// From now on the engine uses the built-in platform named `name` ("desktop", "headless", "web",
/// "terminal"), made anew, as usePlatform() takes a game's own. 0, or -1 (a line in the log naming the
/// platforms this build has) when the build has none of that name or the game manager has started.
int useBuiltInPlatform(const std::string& name);

/// The names of the platforms built into the engine, the one used by default first: the desktop's, or the
/// web page's, where the build has it.
std::vector<std::string> builtInPlatforms();

} // namespace zn
