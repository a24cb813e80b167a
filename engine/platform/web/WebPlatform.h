#pragma once

#include "platform/CellBatch.h"
#include "platform/CellGrid.h"
#include "platform/PadKeyboard.h"
#include "platform/PixelPlatform.h"
#include "platform/web/BakedFont.h"
#include "platform/web/BrowserPads.h"
#include "platform/web/CellLayer.h"
#include "platform/web/WebGlCells.h"
#include "platform/web/WebGlGrid.h"
#include "platform/web/WebGlTiles.h"

#include <array>
#include <deque>
#include <memory>

namespace zn {

/// The platform of a web page, built with Emscripten: the window is the page's canvas ("#canvas"), drawn
/// with WebGL from glyphs baked ahead of time from the same font as the desktop's (see BakedFont), so a
/// page looks like the window; keys, pointer and focus come from the browser's events; sounds and music
/// play through Web Audio. The browser calls each frame, so the platform never waits.
///
/// The canvas takes the size the page lays it out at: before each frame its drawing size becomes the device
/// pixels under it (its size on the page times the device's pixel ratio, so that a screen of twice the
/// pixels gets a picture of twice the pixels), never fewer than the picture's own, and the picture is drawn
/// as large as fits in it with its shape kept, or with whole-number scaling, as large as a whole number of
/// times its size fits.
///
/// The font is a baked font (see BakedFont): the characters of the character drawCell are drawn from its text
/// atlas of the display's character size at the picture's scale in the canvas (twice it on a screen of twice
/// the pixels), cells from its cells' atlas of the cell character size there, laid out by the glyph-fit rule
/// on the canvas's own pixels; a size not baked is drawn from the nearest atlas above it (or the largest),
/// scaled. A code point the cells' atlases lack has no glyph: the display draws U+FFFD for it. A font is
/// refused without the characters of the character drawCell, or without cells' glyphs that include U+FFFD.
/// The backgrounds of a frame's cells are drawn in one quad under the rest of the frame wherever that gives
/// the same pixels (see CellLayer). A frame of cells of code points on one grid at whole cells, in opaque
/// colours, drawn at the picture's own size filling the canvas, is drawn with one quad (see WebGlGrid).
///
/// Full screen is the browser's, asked for in the frame that handles the key or click wanting it (browsers
/// grant it only shortly after one); the picture is then scaled up between black bars as on the desktop. The
/// font is read as a baked font file named as the font with the extension ".glyphs" ("zn-font.glyphs" for
/// "zn-font.ttf"). A music track is played from a compressed file of the same name with the extension ".opus"
/// when there is one.
class WebPlatform : public PixelPlatform {
public:
    WebPlatform();
    ~WebPlatform() override;

    bool openWindow(const WindowSettings& settings) override;
    void closeWindow() override;
    bool isWindowOpen() const override { return m_open; }
    void setWindowTitle(const std::string& title) override;
    void setKeyRepeatEnabled(bool on) override { m_keyRepeat = on; }
    PixelArea pictureArea() const override;
    void setWholeNumberScaling(bool on) override { m_wholeNumberScaling = on; }

    std::string fontFileFor(const std::string& file) const override;
    bool loadFont(const std::string& bytes, unsigned int characterSize) override;
    bool loadTileset(const Tileset& tileset) override;
    void clearTileset() override;
    void addCellTile(const PixelRect& cell, int tile, DrawingColor color) override;
    void addBackground(const PixelRect& rect) override;
    void addGlyph(float x, float y, char ch, DrawingColor color) override;
    void addFill(const PixelRect& rect, DrawingColor color) override;
    void addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) override;
    bool hasGlyph(char32_t codePoint) const override;
    void addPixelOutline(const PixelRect& rect, DrawingColor color) override;
    void flush() override;
    void present() override;
    bool showsPicture() const override { return true; }

    bool pollEvent(WindowEvent& event) override;
    bool hasFocus() const override { return m_open && m_focused; }
    bool isKeyDown(Key key) const override;
    void setPadKeys(const PadKeys& keys) override;
    void setWholeKeyboard(bool on) override { m_wholeKeyboard = on; }
    void setWheelTaken(bool taken) override { m_wheelTaken = taken; }
    bool isButtonDown(MouseButton button) const override;
    void pointerPosition(int& x, int& y) const override;

    bool soundDeviceOpens() override;
    std::unique_ptr<SoundPlayback> loadSound(DataFile& file) override;
    std::string musicFileFor(const std::string& file) const override;
    std::unique_ptr<MusicPlayback> openMusic(std::unique_ptr<DataFile> file) override;
    void setMuted(bool muted) override;

    /// The browser calls each frame: there is never anything to wait for.
    void sleep(int) override {}
    bool hostCallsFrames() const override { return true; }
    /// Has the browser call back at every refresh of the display, and runs `frame` in the calls at which
    /// one is due: one every `milliseconds` on average, never two in one call, and none caught up after the
    /// page was hidden. Leaves the program's entry at once, without returning to it. Once `frame` returns
    /// false the calls end and the page's Module.onLoopEnded(), if it has one, is called.
    void callFrames(int milliseconds, bool (*frame)()) override;

    /// Notes a key going down or up, as the browser reports it by its code; whether the engine knows the
    /// key (the page then keeps it from the browser's own use).
    bool noteKey(const char* code, bool pressed, bool repeated, bool withAlt);
    /// Notes the text of a key going down, the browser's `key` with the layout and Shift applied: sent as
    /// typed text when it is one character ("a", "A", "é"), not for a key's name ("Enter", "Dead").
    void noteTypedKey(const char* key, bool repeated);
    /// Notes the wheel turned at the canvas's CSS pixel (x, y), by the browser's deltas in the unit of
    /// `deltaMode` (pixels, lines or pages); whether the game takes the wheel (the page then does not
    /// scroll).
    bool noteWheel(double deltaX, double deltaY, unsigned long deltaMode, int x, int y);
    /// Notes a move of the pointer or a button going down or up, at the canvas's pixel (x, y).
    void notePointer(WindowEvent::Type type, int button, int x, int y);
    /// The canvas's own pixel of the CSS pixel (x, y) that the browser gives.
    void canvasPixelOf(int x, int y, int& canvasX, int& canvasY) const;
    void noteButtonReleased(int button);
    /// Notes the page gaining or losing the keyboard focus.
    void noteFocus(bool focused);
    /// Notes the browser entering or leaving full screen, which it may do by itself; the canvas is then given
    /// back the picture's size.
    void noteFullScreen(bool on);
    bool keepsFullScreen() const override { return m_fullScreen; }
    /// A page cannot close its own tab, and ending the game would leave it standing on the last picture.
    bool canQuit() const override { return false; }

private:
    /// A code point's glyph fitted into a cell: the cells' atlas it comes from, the rectangle of the picture
    /// it covers and the texels of the atlas stretched over it.
    struct FittedCellGlyph {
        const GlyphAtlas* atlas;
        PixelRect quad;
        PixelRect texels;
    };
    /// Fits the glyph of the code point (or U+FFFD, where the atlas lacks it) into the cell; false when
    /// nothing of it shows.
    bool fitCellGlyph(const PixelRect& cell, char32_t codePoint, FittedCellGlyph& fitted);
    /// Adds a fill or a glyph to the frame as quads of the batch, or as the layer's.
    void addFillQuads(const PixelRect& rect, DrawingColor color);
    void addCellGlyphQuads(const PixelRect& cell, char32_t codePoint, DrawingColor color);
    /// Finds the cell `rect` covers in the frame's grid, which the frame's first cell lays out, where the
    /// picture fills the canvas at its own size.
    bool locateInGrid(const PixelRect& rect, CellGrid::Spot& spot);
    /// Gives the frame's grid the fill or the glyph; false when the grid cannot hold it.
    bool gridTakesFill(const PixelRect& rect, DrawingColor color);
    bool gridTakesGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color);
    /// From now on the frame is gathered as quads: those of the cells in the grid first.
    void leaveGrid();

    static void onRefresh(void* platform);
    /// The canvas's drawing size in pixels.
    void canvasSize(int& width, int& height) const;
    /// Gives the canvas the drawing size of the device pixels the page lays it out on, out of full screen.
    void fitCanvas();
    /// Adds an opaque black rectangle: a background over the frame begun in black, unless the layer has
    /// colour under it.
    void addBlack(const PixelRect& rect);
    /// Chooses the atlases that the next frame draws from, for the scale the picture is drawn at.
    void chooseAtlases();
    /// The cells' atlas for cells of the size (in picture pixels) at the picture's scale, and the cell
    /// character size there.
    const GlyphAtlas& cellAtlasFor(float cellWidth, float cellHeight, unsigned int& characterSize);
    /// The number the batch and the drawing know an atlas of the font by.
    unsigned int textureOf(const GlyphAtlas& atlas) const;
    /// Makes the WebGL context on the canvas, once; false when the browser has no WebGL for it.
    bool makeContext();
    void releaseKeys();

    bool m_open = false;
    bool m_focused = true;
    bool m_keyRepeat = true;
    bool m_fullScreen = false;
    bool m_wholeNumberScaling = false;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    BakedFont m_font;
    /// The display's character size, and how many picture pixels the canvas's own pixels are: the scale
    /// the picture is drawn at.
    unsigned int m_characterSize = 0;
    float m_scale = 1.0f;
    /// The text atlas drawn from, and its glyphs of the ASCII characters by their codes, found once: every
    /// cell asks for one.
    const GlyphAtlas* m_textAtlas = nullptr;
    std::array<const BakedGlyph*, 128> m_asciiGlyphs{};
    /// The cells' atlas last chosen, for cells of the size last asked for at the scale then, and the cell
    /// character size it stands for.
    const GlyphAtlas* m_cellAtlas = nullptr;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    float m_cellScale = 0.0f;
    unsigned int m_cellCharacterSize = 0;
    int m_context = 0;
    /// The frame of code-point cells being gathered while m_gathersGrid says so, and whether it was drawn
    /// already; null where WebGL does not run its shader.
    std::unique_ptr<WebGlGrid> m_gridCells;
    CellGrid m_grid;
    bool m_gathersGrid = false;
    bool m_gridDrawn = false;
    /// The cells' drawing, once the glyphs are loaded; the frame's quads gathered for it; whether the next
    /// drawing starts on a black canvas.
    std::unique_ptr<WebGlCells> m_cells;
    /// The tileset's tiles, once loaded; drawn by m_cells.
    std::unique_ptr<WebGlTiles> m_tiles;
    CellBatch m_batch{WebGlCells::SOLID_TEXELS};
    /// The frame's cells' backgrounds that are drawn under its quads, all in one.
    CellLayer m_layer;
    bool m_startOver = true;
    std::deque<WindowEvent> m_events;
    std::array<bool, KEY_COUNT> m_keysDown{};
    bool m_wholeKeyboard = false;
    bool m_wheelTaken = false;
    /// The browser's gamepads, read once the page's own events are taken, and the keys they stand for.
    BrowserPads m_pads;
    PadKeyboard m_padKeyboard;
    std::array<bool, 3> m_buttonsDown{};
    int m_pointerX = 0;
    int m_pointerY = 0;
    bool m_hasSound = false;
    /// The frame the browser runs, every so many milliseconds, and when the next one is due.
    bool (*m_frame)() = nullptr;
    double m_frameTime = 0.0;
    double m_nextFrameAt = 0.0;
};

} // namespace zn
