#pragma once

#include "platform/CellBatch.h"
#include "platform/CellGrid.h"
#include "platform/PadKeyboard.h"
#include "platform/PadReader.h"
#include "platform/PixelPlatform.h"
#include "platform/desktop/ExposureWatch.h"
#include "platform/desktop/FontFace.h"
#include "platform/desktop/SfmlTiles.h"
#include "platform/desktop/ShaderCells.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <memory>

namespace zn {

/// The platform of a desktop with a display server: an SFML render window on X11, the cells of a frame
/// gathered into a CellBatch and drawn in a few large draw calls with the font's glyphs or, for a frame of
/// code-point cells on one grid at whole cells, into a CellGrid drawn with one quad (ShaderCells), SFML's
/// keyboard, mouse and window events, SFML's joysticks read as the keys they stand for (PadKeyboard), and
/// SFML's audio on OpenAL. A frame identical to the one the window shows is not drawn again, unless the
/// window has since lost part of its picture (the ExposureWatch tells); the window is the platform's alone,
/// so nothing else changes what it shows. In full screen, and in a window resized by the player or by force,
/// the picture is scaled to fit (by whole numbers only, when asked) and centred between black bars; the first
/// frame after a resize is drawn whole. A window with a resize handle is made anew to give or take away the
/// handle.
class DesktopPlatform : public PixelPlatform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    bool openWindow(const WindowSettings& settings) override;
    void closeWindow() override;
    bool isWindowOpen() const override;
    void setWindowTitle(const std::string& title) override;
    void setKeyRepeatEnabled(bool on) override;
    PixelArea pictureArea() const override { return m_pictureArea; }
    bool setResizable(bool on) override;
    void setWholeNumberScaling(bool on) override;

    bool loadFont(const std::string& bytes, unsigned int characterSize) override;
    void addBackground(const PixelRect& rect) override;
    void addGlyph(float x, float y, char ch, DrawingColor color) override;
    void addFill(const PixelRect& rect, DrawingColor color) override;
    void addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) override;
    bool hasGlyph(char32_t codePoint) const override;
    bool loadTileset(const Tileset& tileset) override;
    void clearTileset() override;
    void addCellTile(const PixelRect& cell, int tile, DrawingColor color) override;
    void addPixelOutline(const PixelRect& rect, DrawingColor color) override;
    void flush() override;
    void present() override;
    bool showsPicture() const override { return true; }

    bool pollEvent(WindowEvent& event) override;
    bool hasFocus() const override;
    bool isKeyDown(Key key) const override;
    bool isButtonDown(MouseButton button) const override;
    void pointerPosition(int& x, int& y) const override;
    void setPadKeys(const PadKeys& keys) override;

    bool soundDeviceOpens() override;
    std::unique_ptr<SoundPlayback> loadSound(DataFile& file) override;
    std::unique_ptr<MusicPlayback> openMusic(std::unique_ptr<DataFile> file) override;
    void setMuted(bool muted) override;

    void sleep(int milliseconds) override;

    /// From now on the gamepads are read from `pads` rather than from SFML's joysticks; for tests, which give
    /// the states themselves.
    void readPadsWith(std::unique_ptr<PadReader> pads);

    /// The SFML window, or null before the first window was made; for tests that read its pixels.
    sf::RenderWindow* window() const { return m_window.get(); }
    /// The font, once loaded; for tests and measurements that draw with it themselves.
    const sf::Font& font() const { return m_font; }
    /// Whether the frame the window shows was drawn as a grid of cells, with one quad; for tests and
    /// measurements.
    bool showsCellGrid() const { return m_showingShown && m_shownIsGrid; }
    /// The size the glyphs are drawn at.
    unsigned int characterSize() const { return m_characterSize; }

private:
    /// Makes the window as the settings say, anew; whether it opened.
    bool makeWindow();
    /// Readies a newly made window: black, no cursor, vertical sync, key repeat as set, and the picture
    /// placed in it.
    void prepareWindow();
    /// Places the picture in the window at its present size, and points the drawing there.
    void placePictureInWindow();
    /// Makes the texture that the picture is drawn into at its own size, unless it is there; whether it is.
    bool readyPictureTexture();
    /// The window, or the picture's texture while the window shows it scaled by a whole number above 1.
    sf::RenderTarget& drawingTarget();
    /// Draws the picture's texture into the window, each of its pixels a square of the window's, over black.
    void showPictureScaled();
    /// Clears the window, and the picture's texture when it is drawn through one, to black.
    void startFrameOverBlack();
    /// Draws the frame's vertices from `firstVertex` on, and shows them in the window.
    void drawFrom(std::size_t firstVertex);
    /// Places the picture anew after the window's size or the scaling changed, and starts the frame again
    /// there with what was drawn of it so far; the next present draws the frame whatever the window showed.
    void redrawInNewPlace();
    /// Outlines a box inside the cell: the glyph of a code point when the font has not even the replacement
    /// glyph.
    void addMissingGlyphBox(const PixelRect& cell, DrawingColor color);
    /// Whether the window still shows exactly the frame gathered now, so that presenting it can be skipped.
    bool windowShowsGatheredFrame();

    /// Adds a fill or a glyph to the frame as quads of the batch.
    void addFillQuads(const PixelRect& rect, DrawingColor color);
    void addCellGlyphQuads(const PixelRect& cell, char32_t codePoint, DrawingColor color);
    /// Whether the frame is gathered in the grid, and has a cell there.
    bool framesInGrid() const { return m_gathersGrid && !m_grid.isEmpty(); }
    /// Finds the cell `rect` covers in the frame's grid, which the frame's first cell lays out.
    bool locateInGrid(const PixelRect& rect, CellGrid::Spot& spot);
    /// Gives the frame's grid the fill or the glyph; false when the grid cannot hold it.
    bool gridTakesFill(const PixelRect& rect, DrawingColor color);
    bool gridTakesGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color);
    /// From now on the frame is gathered as quads: those of the cells in the grid first.
    void leaveGrid();
    /// Draws the grid into the back buffer; false when it could not, and the frame is then gathered as
    /// quads.
    bool drawGrid();
    /// Shows the grid's frame, unless the window shows it still; false when it is to be shown as quads.
    bool presentGrid();
    /// Shows the frame's quads, unless the window shows them still.
    void presentBatch();

    std::unique_ptr<sf::RenderWindow> m_window;
    /// What the window was made with, kept up to date with the changes made to it since.
    WindowSettings m_settings;
    /// The font file's bytes, which the font reads its glyphs from for as long as it is loaded.
    std::string m_fontBytes;
    sf::Font m_font;
    /// The same font read by FreeType, for what SFML does not tell.
    FontFace m_face;
    /// The tileset's tiles, once loaded.
    std::unique_ptr<SfmlTiles> m_tiles;
    unsigned int m_characterSize = 0;
    /// The frame being gathered; flush() may have drawn part of it already.
    CellBatch m_frame;
    /// The frame last shown, and whether the window still shows it.
    CellBatch m_shown;
    bool m_showingShown = false;
    /// The frame of code-point cells being gathered, while m_gathersGrid says so, and whether it was drawn
    /// already; the grid last shown, if m_shownIsGrid, with the atlas it was drawn from.
    /// Made anew with each window: what it gives the driver (the atlas above all) belongs to the window's
    /// context.
    std::unique_ptr<ShaderCells> m_shaderCells;
    bool m_fontLoaded = false;
    bool m_gridUsable = false;
    bool m_gathersGrid = false;
    bool m_gridDrawn = false;
    CellGrid m_grid;
    CellGrid m_shownGrid;
    bool m_shownIsGrid = false;
    unsigned int m_shownAtlas = 0;
    std::unique_ptr<ExposureWatch> m_exposures;
    /// Where the picture stands in the window, in window pixels.
    PixelArea m_pictureArea;
    /// The picture at its own size, drawn into while m_throughPicture says so: a window that shows it
    /// scaled by a whole number above 1 shows its pixels as squares, as crisp as they are, rather than
    /// the glyphs' texture stretched and smoothed.
    std::unique_ptr<sf::RenderTexture> m_picture;
    bool m_throughPicture = false;
    /// Where the gamepads are read, and the keys they stand for.
    std::unique_ptr<PadReader> m_pads;
    PadKeyboard m_padKeyboard;
};

} // namespace zn
