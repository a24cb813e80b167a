#pragma once

#include "Box.h"
#include "Color.h"
#include "Manager.h"
#include "TextAlignment.h"
#include "TextLayout.h"
#include "Vector.h"

#include <string>
#include <vector>

namespace zn {

/// The font of every character drawn, opened from the working directory unless setFontFile() says otherwise.
const char* const FONT_FILE_NAME = "zn-font.ttf";
/// The largest font file read, in bytes: 32 MiB, room for the largest families of CJK glyphs and a hundred
/// times the game's own. The font must be a regular file, after following links, within this bound; a
/// folder, a FIFO, a device or a larger file is refused unread.
const long long FONT_FILE_LIMIT = 32LL << 20;
/// The title of the window until setWindowTitle() gives another.
const char* const WINDOW_TITLE = "Zentho";
/// The most columns, and the most rows, a grid of cells can have.
const int MOST_CELLS_A_SIDE = 1000;
/// The most pixels a side of the window can have (and so of a cell).
const int MOST_PIXELS_A_SIDE = 16384;

/// Owns the game window and draws into it in character cells: by default a 1024 x 768 window showing
/// 80 x 24 cells, or the grid and size a game chooses before the window opens (setGrid(), setWindowSize(),
/// setCellSize()). Positions given to the drawing operations are world positions in cells; the view's
/// corner is drawn at the picture's top-left pixel. Cells drawn during a frame are gathered and drawn
/// together by present().
/// The picture keeps its size in pixels: in full screen, and in a window resized by the player (see
/// setResizable()) or by force, it is drawn as large as it fits with its shape kept, centred between black
/// bars, and scaled by whole numbers only if setWholeNumberScaling() asks. The window, its drawing and its
/// fonts are the platform's: on the desktop a frame identical to the one the window shows is not drawn
/// again, unless the window has since lost part of its picture or changed its size.
class DisplayManager : public Manager {
public:
    /// The display manager, made on first use.
    static DisplayManager& instance();

    /// Opens the window and loads the font; 0 at once if the window is open already, -1 on failure, with
    /// "Failed to load font FILE." and a line naming the file read and why when the font cannot be loaded.
    /// After stop() a new window is opened. Where no picture is shown (the headless platform), no font is
    /// read.
    int start() override;
    /// Closes the window, if there is one.
    void stop() override;

    /// Switches between the window of the picture's size (1024 x 768 by default) and full screen on the
    /// current screen, where the picture is drawn as large as it fits with its shape kept, between black
    /// bars. The window is made anew and the next present draws the whole frame into it. 0 (also when
    /// already so), or -1 without a window or when the new window cannot be made; the window of the
    /// picture's size is then made again.
    int setFullScreen(bool on);
    /// Whether the window is in full screen. In a web page the browser may have left full screen by itself.
    bool isFullScreen() const;
    /// Turns the window's key repeat on or off, now and for every window made later. On at first.
    void setKeyRepeatEnabled(bool on);

    /// Chooses the grid: `columns` x `rows` cells, 1 to MOST_CELLS_A_SIDE each. The window keeps its size
    /// and the cells become window / grid, unless setCellSize() chose the cells' size: the window then
    /// becomes grid x cell. 0, or -1 with a line in the log that says why, while the window is open, for a
    /// side out of bounds, or when a cell would be less than a pixel a side or the window larger than
    /// MOST_PIXELS_A_SIDE; nothing changes then.
    int setGrid(int columns, int rows);
    /// Chooses the window's size, `width` x `height` pixels, 1 to MOST_PIXELS_A_SIDE each: the cells become
    /// window / grid, at least a pixel a side. 0, or -1 with a line in the log, as for setGrid().
    int setWindowSize(int width, int height);
    /// Chooses the cells' size, `width` x `height` pixels: the window becomes grid x cell, now and after
    /// every later setGrid(), at most MOST_PIXELS_A_SIDE a side. 0, or -1 with a line in the log, as for
    /// setGrid().
    int setCellSize(int width, int height);
    /// Gives the window a resize handle, so that the player can resize and maximise it, or takes it away;
    /// now, for an open window (made anew for it, as setFullScreen() does), and for every window made later.
    /// Off at first. A full-screen window keeps the choice for the window it goes back to.
    void setResizable(bool on);
    /// Whether the window has a resize handle, now or when it is made.
    bool isResizable() const { return m_resizable; }
    /// Scales the picture, wherever the window is not its size, by the largest whole number that fits (at
    /// least 1), so that every pixel of it becomes a square of the same size; or, when off, as large as it
    /// fits. In a window smaller than the picture, it is shrunk as it fits either way. Now and for every
    /// window made later; off at first.
    void setWholeNumberScaling(bool on);
    /// Whether the picture is scaled by whole numbers only.
    bool scalesByWholeNumbers() const { return m_wholeNumberScaling; }

    /// Draws the character in the cell at the world position, on a black background a tenth of a cell left
    /// of and below the cell. NO_COLOR keeps the colour of the last character drawn in a named colour (white
    /// at first). 0, or -1 without a window.
    int drawCell(const Vector& position, char ch, Color color);
    /// Draws the code point in the cell at the world position: its background `background` (none when
    /// transparent) exactly under the cell, its glyph in `foreground` fitted inside the cell. A code point
    /// the font lacks, or one that is not a Unicode scalar value, draws the replacement glyph (logged once
    /// per code point). 0, or -1 without a window.
    int drawCell(const Vector& position, char32_t codePoint, DrawingColor foreground,
                 DrawingColor background = TRANSPARENT);
    /// Outlines the box, given in world cells, with a 1-pixel opaque black line; 0, or -1 without a window.
    int drawBox(const Box& box);
    /// Prints UTF-8 text from the cell at `position`, wrapped to `width` cells (0: no wrapping, lines end
    /// only at line breaks), each line aligned in that width; bytes that are not UTF-8 print as the
    /// replacement glyph. The text takes a block of rows, one per line, as wide as `width` or, without
    /// wrapping, as its longest line (see TextLayout); a background other than TRANSPARENT paints that whole
    /// block, blanks and the cells beside short lines included. Only the cells that meet the view are drawn,
    /// none from a position that is not a number. The number of rows taken, or -1 without a window.
    int print(const Vector& position, const std::string& text, DrawingColor foreground,
              DrawingColor background = TRANSPARENT, int width = 0,
              TextAlignment alignment = TextAlignment::LEFT);
    /// Prints text laid out already, as print() above does, its first row's column 0 at `position`: for a
    /// caller that needs to know the rows before it prints. The number of rows taken, or -1 without a window.
    int print(const Vector& position, const TextLayout& layout, DrawingColor foreground,
              DrawingColor background = TRANSPARENT);
    /// Draws the cells gathered since the last present, and not drawn yet, into the window without showing
    /// them (present does this first); lets a caller read the finished frame back. Nothing without a window.
    void flush();
    /// Shows what was drawn since the last call, then clears the window to opaque black. A frame that the
    /// window already shows is left as it is. Nothing without a window.
    void present();

    /// The number of columns of cells in the window: 80 by default.
    int widthInCells() const { return m_widthInCells; }
    /// The number of rows of cells in the window: 24 by default.
    int heightInCells() const { return m_heightInCells; }
    /// The picture's width in pixels, the window's own until it is resized: 1024 by default.
    int widthInPixels() const { return m_widthInPixels; }
    /// The picture's height in pixels, the window's own until it is resized: 768 by default.
    int heightInPixels() const { return m_heightInPixels; }
    /// Whether start() has made a window: false before it and after a start that failed to make one; true
    /// after stop() has closed the window.
    bool hasWindow() const { return m_hasWindow; }
    /// Whether what is drawn is ever seen: false while the manager is stopped, and on a platform that shows
    /// no picture, where a recorded game is checked as fast as its rules run.
    bool showsPicture() const;

    /// The width of one cell in pixels, widthInPixels() / widthInCells(): 12.8 at the defaults.
    float cellWidth() const;
    /// The height of one cell in pixels, heightInPixels() / heightInCells(): 32 at the defaults.
    float cellHeight() const;
    /// The glyph size: twice the whole part of the smaller cell side, 24 at the defaults.
    unsigned int characterSize() const;
    /// A size or offset in cells converted to window pixels.
    Vector cellsToPixels(const Vector& cells) const;
    /// A size or offset in window pixels converted to cells, fractions kept.
    Vector pixelsToCells(const Vector& pixels) const;
    /// The cells, fractional, under a pixel of the window: the pixel is taken back into the picture first,
    /// which in full screen or a resized window is scaled and moved. On a platform that reports the pointer
    /// in cells (Platform::pointerUnits()), `x` and `y` are the column and row already.
    Vector cellsAtWindowPixel(int x, int y) const;
    /// The TrueType file that start() loads the font from, a path relative to the working directory or
    /// absolute; "zn-font.ttf" until set.
    void setFontFile(const std::string& file) { m_fontFile = file; }
    /// The TrueType file that start() loads the font from.
    const std::string& getFontFile() const { return m_fontFile; }
    /// The title of the window, in UTF-8: shown at once when the window is open, and given to every window
    /// made later; "Zentho" until set.
    void setWindowTitle(const std::string& title);
    /// The title of the window.
    const std::string& getWindowTitle() const { return m_windowTitle; }

private:
    DisplayManager();
    /// Opens the window, in full screen or not; whether it opened.
    bool openWindow(bool fullScreen);
    /// Reads the font file, checked and bounded, and gives it to the platform; 0, or -1 after writing why.
    int loadFont();
    /// A world position in cells from the view's corner, where the platform takes its cells.
    Vector inView(const Vector& position) const;
    /// Whether the window is open now.
    bool isWindowOpen() const;
    /// Takes the grid and picture size given, when they are within bounds and the window is not open; 0, or
    /// -1 after refuseSizes(), `asked` naming what was asked for.
    int takeSizes(int columns, int rows, int width, int height, const std::string& asked);
    /// Writes to the log that what was asked for is refused, and why, with the sizes that stay; -1.
    int refuseSizes(const std::string& asked, const std::string& why) const;
    /// The code point that stands for `codePoint` in a cell: itself, or the replacement character when it is
    /// not a Unicode scalar value or the font has no glyph for it, which is logged the first time.
    char32_t drawableCodePoint(char32_t codePoint);
    /// Draws the cells of one line of a printed block that meet the view, from the column `first` to `last`.
    void printRow(const Vector& rowStart, const TextLayout::Line& line, int first, int last,
                  DrawingColor foreground, DrawingColor background);

    std::string m_fontFile = FONT_FILE_NAME;
    std::string m_windowTitle = WINDOW_TITLE;
    bool m_hasWindow = false;
    int m_widthInPixels = 1024;
    int m_heightInPixels = 768;
    int m_widthInCells = 80;
    int m_heightInCells = 24;
    /// The cells' size, once setCellSize() has chosen it: a new grid then sizes the window.
    bool m_cellSizeChosen = false;
    int m_chosenCellWidth = 0;
    int m_chosenCellHeight = 0;
    bool m_resizable = false;
    bool m_wholeNumberScaling = false;
    /// The colour of the last character drawn in a named colour, which NO_COLOR keeps.
    DrawingColor m_textColor = drawingColorOf(Color::WHITE);
    /// The code points already logged as drawn with the replacement glyph, one flag for each.
    std::vector<bool> m_replacedLogged;
    /// Whether a value beyond Unicode's code points has been logged as drawn with the replacement glyph.
    bool m_beyondUnicodeLogged = false;
    bool m_fullScreen = false;
    bool m_keyRepeat = true;
};

} // namespace zn
