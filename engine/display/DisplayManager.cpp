#include "zn/DisplayManager.h"

#include "platform/Platform.h"
#include "zn/DataFile.h"
#include "zn/LogManager.h"
#include "zn/Utf8.h"
#include "zn/WorldManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zn {

namespace {

// The last of Unicode's code points; values beyond it are not code points at all.
const char32_t LAST_CODE_POINT = 0x10FFFF;

// The first and last of a run of cells that meet the view; first > last when none does.
struct CellSpan {
    int first;
    int last;
};

// The cells of a run of `count`, the first at `start` and each one wide, that reach into the view's extent
// from `viewStart`, `viewLength` long. Cell i spans [start + i, start + i + 1). In double precision, since a
// run may be far longer than a float counts exactly. A run that starts at no number at all meets nothing.
CellSpan cellsInView(float start, int count, float viewStart, float viewLength) {
    const double first = std::floor(static_cast<double>(viewStart) - start - 1.0) + 1.0;
    const double last = std::ceil(static_cast<double>(viewStart) + viewLength - start) - 1.0;
    if (!std::isfinite(first) || !std::isfinite(last)) {
        return CellSpan{0, -1};
    }
    return CellSpan{static_cast<int>(std::clamp(first, 0.0, static_cast<double>(count))),
                    static_cast<int>(std::clamp(last, -1.0, static_cast<double>(count) - 1.0))};
}

} // namespace

DisplayManager& DisplayManager::instance() {
    static DisplayManager manager;
    return manager;
}

DisplayManager::DisplayManager() {
    setType("DisplayManager");
}

int DisplayManager::start() {
    Platform& platform = platformInUse();
    if (isWindowOpen()) {
        return 0;
    }
    // A window that stop() closed is made anew, so that starting again gives a window to draw in.
    m_hasWindow = openWindow(false);
    if (!m_hasWindow) {
        LogManager::instance().write("Failed to create RenderWindow.\n");
        return -1;
    }
    if (platform.showsPicture() && loadFont() != 0) {
        return -1;
    }
    return Manager::start();
}

int DisplayManager::loadFont() {
    Platform& platform = platformInUse();
    const std::string file = platform.fontFileFor(m_fontFile);
    // A platform that shows cells as they are, in glyphs of its own, reads no font.
    if (file.empty()) {
        return 0;
    }
    DataFile font;
    std::string bytes;
    std::string failure;
    if (font.open(file, FONT_FILE_LIMIT, "font file") != 0 || font.readAll(bytes) != 0) {
        failure = font.failure();
    } else if (!platform.loadFont(bytes, characterSize())) {
        failure = "it is not a font that can be drawn with";
    }
    if (failure.empty()) {
        return 0;
    }
    LogManager::instance().write("Failed to load font %s.\n", m_fontFile.c_str());
    writeDataFileFailure(file, failure);
    return -1;
}

void DisplayManager::stop() {
    // m_hasWindow stays set, which is why start() also asks the platform whether the window is
    // still open.
    platformInUse().closeWindow();
}

bool DisplayManager::openWindow(bool fullScreen) {
    WindowSettings settings;
    settings.columns = m_widthInCells;
    settings.rows = m_heightInCells;
    settings.width = m_widthInPixels;
    settings.height = m_heightInPixels;
    settings.title = m_windowTitle;
    settings.fullScreen = fullScreen;
    settings.keyRepeat = m_keyRepeat;
    settings.resizable = m_resizable;
    settings.wholeNumberScaling = m_wholeNumberScaling;
    if (!platformInUse().openWindow(settings)) {
        return false;
    }
    m_fullScreen = fullScreen;
    return true;
}

void DisplayManager::setWindowTitle(const std::string& title) {
    m_windowTitle = title;
    platformInUse().setWindowTitle(m_windowTitle);
}

bool DisplayManager::isFullScreen() const {
    // The platform may have left full screen on its own, so the requested mode alone does not
    // decide.
    return m_fullScreen && platformInUse().keepsFullScreen();
}

int DisplayManager::setFullScreen(bool on) {
    if (!m_hasWindow) {
        return -1;
    }
    if (on == isFullScreen()) {
        return 0;
    }
    if (!openWindow(on)) {
        LogManager::instance().write("Failed to create RenderWindow.\n");
        // Falls back to an ordinary window so that the game can go on drawing; the call still
        // returns -1 because the requested mode was not reached.
        m_hasWindow = openWindow(false);
        return -1;
    }
    return 0;
}

void DisplayManager::setKeyRepeatEnabled(bool on) {
    // Kept for openWindow(), which applies it to later windows.
    m_keyRepeat = on;
    platformInUse().setKeyRepeatEnabled(on);
}

namespace {

std::string sizeText(int width, int height, const char* unit) {
    return std::to_string(width) + " x " + std::to_string(height) + " " + unit;
}

bool isWithin(int value, int most) {
    return value >= 1 && value <= most;
}

const char* const WINDOW_OPEN_ALREADY = "the window is open already";

} // namespace

bool DisplayManager::isWindowOpen() const {
    return m_hasWindow && platformInUse().isWindowOpen();
}

int DisplayManager::refuseSizes(const std::string& asked, const std::string& why) const {
    LogManager::instance().write(
        "Cannot set %s: %s (the grid stays %d x %d cells, the window %d x %d pixels).\n", asked.c_str(),
        why.c_str(), m_widthInCells, m_heightInCells, m_widthInPixels, m_heightInPixels);
    return -1;
}

int DisplayManager::takeSizes(int columns, int rows, int width, int height, const std::string& asked) {
    if (isWindowOpen()) {
        return refuseSizes(asked, WINDOW_OPEN_ALREADY);
    }
    if (!isWithin(columns, MOST_CELLS_A_SIDE) || !isWithin(rows, MOST_CELLS_A_SIDE)) {
        return refuseSizes(asked, "a grid has 1 to " + std::to_string(MOST_CELLS_A_SIDE) + " cells a side");
    }
    if (!isWithin(width, MOST_PIXELS_A_SIDE) || !isWithin(height, MOST_PIXELS_A_SIDE)) {
        return refuseSizes(asked,
                           "a window has 1 to " + std::to_string(MOST_PIXELS_A_SIDE) + " pixels a side");
    }
    if (width < columns || height < rows) {
        return refuseSizes(asked, "a cell has at least a pixel a side");
    }
    m_widthInCells = columns;
    m_heightInCells = rows;
    m_widthInPixels = width;
    m_heightInPixels = height;
    return 0;
}

int DisplayManager::setGrid(int columns, int rows) {
    int width = m_widthInPixels;
    int height = m_heightInPixels;
    // A grid out of bounds is refused before its window is computed, which could overflow.
    if (m_cellSizeChosen && isWithin(columns, MOST_CELLS_A_SIDE) && isWithin(rows, MOST_CELLS_A_SIDE)) {
        width = columns * m_chosenCellWidth;
        height = rows * m_chosenCellHeight;
    }
    return takeSizes(columns, rows, width, height, "the grid to " + sizeText(columns, rows, "cells"));
}

int DisplayManager::setWindowSize(int width, int height) {
    if (takeSizes(m_widthInCells, m_heightInCells, width, height,
                  "the window to " + sizeText(width, height, "pixels")) != 0) {
        return -1;
    }
    m_cellSizeChosen = false;
    return 0;
}

int DisplayManager::setCellSize(int width, int height) {
    const std::string asked = "the cells to " + sizeText(width, height, "pixels");
    if (isWindowOpen()) {
        return refuseSizes(asked, WINDOW_OPEN_ALREADY);
    }
    // A cell out of bounds is refused before its window is computed, which could overflow.
    if (!isWithin(width, MOST_PIXELS_A_SIDE) || !isWithin(height, MOST_PIXELS_A_SIDE)) {
        return refuseSizes(asked, "a cell has 1 to " + std::to_string(MOST_PIXELS_A_SIDE) + " pixels a side");
    }
    if (takeSizes(m_widthInCells, m_heightInCells, width * m_widthInCells, height * m_heightInCells, asked) !=
        0) {
        return -1;
    }
    m_cellSizeChosen = true;
    m_chosenCellWidth = width;
    m_chosenCellHeight = height;
    return 0;
}

void DisplayManager::setResizable(bool on) {
    m_resizable = on;
    if (m_hasWindow && !platformInUse().setResizable(on)) {
        LogManager::instance().write("Failed to create RenderWindow.\n");
        m_hasWindow = openWindow(false);
    }
}

void DisplayManager::setWholeNumberScaling(bool on) {
    m_wholeNumberScaling = on;
    if (m_hasWindow) {
        platformInUse().setWholeNumberScaling(on);
    }
}

float DisplayManager::cellWidth() const {
    return static_cast<float>(m_widthInPixels) / static_cast<float>(m_widthInCells);
}

float DisplayManager::cellHeight() const {
    return static_cast<float>(m_heightInPixels) / static_cast<float>(m_heightInCells);
}

unsigned int DisplayManager::characterSize() const {
    // The smaller cell side is cut to a whole number before doubling: cells of 12.8 by 30 pixels
    // give 24, not 25.
    return 2 * static_cast<unsigned int>(std::min(cellWidth(), cellHeight()));
}

Vector DisplayManager::cellsToPixels(const Vector& cells) const {
    return Vector(cells.getX() * cellWidth(), cells.getY() * cellHeight());
}

Vector DisplayManager::pixelsToCells(const Vector& pixels) const {
    return Vector(pixels.getX() / cellWidth(), pixels.getY() / cellHeight());
}

Vector DisplayManager::cellsAtWindowPixel(int x, int y) const {
    if (isWindowOpen() && platformInUse().pointerUnits() == PointerUnits::CELLS) {
        return Vector(static_cast<float>(x), static_cast<float>(y));
    }
    // Until a window opens, and once it has closed, the picture is the window.
    const PixelArea picture =
        isWindowOpen() ? platformInUse().pictureArea() : PixelArea{0, 0, m_widthInPixels, m_heightInPixels};
    const float scaleX = static_cast<float>(m_widthInPixels) / static_cast<float>(picture.width);
    const float scaleY = static_cast<float>(m_heightInPixels) / static_cast<float>(picture.height);
    return pixelsToCells(
        Vector(static_cast<float>(x - picture.left) * scaleX, static_cast<float>(y - picture.top) * scaleY));
}

Vector DisplayManager::inView(const Vector& position) const {
    return position - WorldManager::instance().getView().getCorner();
}

bool DisplayManager::showsPicture() const {
    return isRunning() && m_hasWindow && platformInUse().showsPicture();
}

int DisplayManager::drawCell(const Vector& position, char ch, Color color) {
    if (!m_hasWindow) {
        return -1;
    }
    if (isNamedColor(color)) {
        m_textColor = drawingColorOf(color);
    }
    Platform& platform = platformInUse();
    // A picture that no one sees is not laid out, so that a recorded game is checked as fast as its rules
    // run, even when the game draws a whole page in answer to each of many keys.
    if (!platform.showsPicture()) {
        return 0;
    }
    const Vector at = inView(position);
    // Tabs and newlines show as the blank they are, with nothing for a cell platform to misread.
    const bool blank = ch == ' ' || ch == '\t' || ch == '\n';
    platform.addCell(Cell{at.getX(), at.getY(),
                          blank ? U' ' : static_cast<char32_t>(static_cast<unsigned char>(ch)), m_textColor,
                          DrawingColor{0, 0, 0, 255}, CellLook::CHARACTER});
    return 0;
}

char32_t DisplayManager::drawableCodePoint(char32_t codePoint) {
    Platform& platform = platformInUse();
    if (isUnicodeScalar(codePoint) && platform.hasGlyph(codePoint)) {
        return codePoint;
    }
    char line[160];
    if (codePoint > LAST_CODE_POINT) {
        // Values beyond Unicode are not code points of any font: the first one stands for all of them.
        if (m_beyondUnicodeLogged) {
            return REPLACEMENT_CHARACTER;
        }
        m_beyondUnicodeLogged = true;
        std::snprintf(
            line, sizeof line,
            "0x%lX is not a Unicode code point; drawing U+FFFD in its place, and in the place of any "
            "other value beyond U+10FFFF.\n",
            static_cast<unsigned long>(codePoint));
    } else {
        if (m_replacedLogged.empty()) {
            m_replacedLogged.resize(LAST_CODE_POINT + 1);
        }
        if (m_replacedLogged[codePoint]) {
            return REPLACEMENT_CHARACTER;
        }
        m_replacedLogged[codePoint] = true;
        const unsigned long value = codePoint;
        if (isUnicodeScalar(codePoint)) {
            std::snprintf(line, sizeof line,
                          "The font has no glyph for U+%04lX; drawing U+FFFD in its place.\n", value);
        } else {
            std::snprintf(line, sizeof line,
                          "U+%04lX is not a Unicode scalar value; drawing U+FFFD in its place.\n", value);
        }
    }
    LogManager::instance().write("%s", line);
    return REPLACEMENT_CHARACTER;
}

int DisplayManager::drawCell(const Vector& position, char32_t codePoint, DrawingColor foreground,
                             DrawingColor background) {
    if (!m_hasWindow) {
        return -1;
    }
    Platform& platform = platformInUse();
    if (!platform.showsPicture()) {
        return 0;
    }
    const Vector at = inView(position);
    platform.addCell(Cell{at.getX(), at.getY(), drawableCodePoint(codePoint), foreground, background,
                          CellLook::CODE_POINT});
    return 0;
}

int DisplayManager::print(const Vector& position, const std::string& text, DrawingColor foreground,
                          DrawingColor background, int width, TextAlignment alignment) {
    if (!m_hasWindow) {
        return -1;
    }
    return print(position, TextLayout(text, width, alignment), foreground, background);
}

int DisplayManager::print(const Vector& position, const TextLayout& layout, DrawingColor foreground,
                          DrawingColor background) {
    if (!m_hasWindow) {
        return -1;
    }
    // Cells outside the view would not show, and a block may be far wider than any window.
    if (platformInUse().showsPicture()) {
        const Box view = WorldManager::instance().getView();
        const CellSpan rows =
            cellsInView(position.getY(), layout.rows(), view.getCorner().getY(), view.getHeight());
        const CellSpan columns =
            cellsInView(position.getX(), layout.width(), view.getCorner().getX(), view.getWidth());
        for (int row = rows.first; row <= rows.last; ++row) {
            const TextLayout::Line& line = layout.lines()[row];
            int first = columns.first;
            int last = columns.last;
            // Without a background, the cells beside the line have nothing to show.
            if (background.alpha == 0) {
                first = std::max(first, line.column);
                last = std::min(last, line.column + static_cast<int>(line.codePoints.size()) - 1);
            }
            printRow(Vector(position.getX(), position.getY() + static_cast<float>(row)), line, first, last,
                     foreground, background);
        }
    }
    return layout.rows();
}

void DisplayManager::printRow(const Vector& rowStart, const TextLayout::Line& line, int first, int last,
                              DrawingColor foreground, DrawingColor background) {
    const long long length = static_cast<long long>(line.codePoints.size());
    for (int column = first; column <= last; ++column) {
        const long long index = static_cast<long long>(column) - line.column;
        const char32_t codePoint = index >= 0 && index < length ? line.codePoints[index] : U' ';
        drawCell(Vector(rowStart.getX() + static_cast<float>(column), rowStart.getY()), codePoint, foreground,
                 background);
    }
}

int DisplayManager::drawBox(const Box& box) {
    if (!m_hasWindow) {
        return -1;
    }
    const Vector corner = inView(box.getCorner());
    platformInUse().addOutline(CellOutline{corner.getX(), corner.getY(), box.getWidth(), box.getHeight(),
                                           drawingColorOf(Color::BLACK)});
    return 0;
}

void DisplayManager::flush() {
    if (m_hasWindow) {
        platformInUse().flush();
    }
}

void DisplayManager::present() {
    if (m_hasWindow) {
        platformInUse().present();
    }
}

} // namespace zn
