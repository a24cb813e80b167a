#include "zn/DisplayManager.h"

#include "platform/desktop/DisplayConnection.h"
#include "zn/LogManager.h"
#include "zn/WorldManager.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>

#include <algorithm>
#include <cmath>
#include <new>

namespace zn {

namespace {

const sf::Uint32 WINDOWED_STYLE = sf::Style::Titlebar | sf::Style::Close;

// SFML takes a title as its own string; read as UTF-8 so that any language's title shows as written.
sf::String fromUtf8(const std::string& text) {
    return sf::String::fromUtf8(text.begin(), text.end());
}

} // namespace

sf::IntRect letterbox(const sf::Vector2u& window, const sf::Vector2u& picture) {
    const sf::IntRect whole(0, 0, static_cast<int>(picture.x), static_cast<int>(picture.y));
    if (window.x == 0 || window.y == 0 || picture.x == 0 || picture.y == 0) {
        return whole;
    }
    const float scale = std::min(static_cast<float>(window.x) / static_cast<float>(picture.x),
                                 static_cast<float>(window.y) / static_cast<float>(picture.y));
    const int width = std::min(static_cast<int>(std::lround(picture.x * scale)), static_cast<int>(window.x));
    const int height = std::min(static_cast<int>(std::lround(picture.y * scale)), static_cast<int>(window.y));
    return sf::IntRect((static_cast<int>(window.x) - width) / 2, (static_cast<int>(window.y) - height) / 2,
                       width, height);
}

DisplayManager& DisplayManager::instance() {
    static DisplayManager manager;
    return manager;
}

DisplayManager::DisplayManager() {
    setType("DisplayManager");
}

DisplayManager::~DisplayManager() = default;

int DisplayManager::start() {
    if (m_window && m_window->isOpen()) {
        return 0;
    }
    // A window that stop() closed is made anew, so that starting again gives a window to draw in.
    m_window.reset();
    // SFML ends the process when there is no display server to talk to; check first so that a missing
    // display is reported like any other window failure. The check's connection stays open until the window
    // has its own.
    const DisplayConnection probe;
    if (probe.isOpen()) {
        m_window.reset(new (std::nothrow) sf::RenderWindow);
    }
    if (!m_window || !openWindow(false)) {
        m_window.reset();
        LogManager::instance().write("Failed to create RenderWindow.\n");
        return -1;
    }
    m_frame.setVisibleArea(
        sf::FloatRect(0.0f, 0.0f, static_cast<float>(m_widthInPixels), static_cast<float>(m_heightInPixels)));
    if (!m_font.loadFromFile(m_fontFile)) {
        LogManager::instance().write("Failed to load font %s.\n", m_fontFile.c_str());
        return -1;
    }
    return Manager::start();
}

void DisplayManager::stop() {
    if (m_window) {
        m_window->close();
    }
    m_exposures.reset();
    m_showingShown = false;
}

bool DisplayManager::openWindow(bool fullScreen) {
    if (fullScreen) {
        m_window->create(sf::VideoMode::getDesktopMode(), fromUtf8(m_windowTitle), sf::Style::Fullscreen);
    } else {
        const sf::VideoMode mode(static_cast<unsigned int>(m_widthInPixels),
                                 static_cast<unsigned int>(m_heightInPixels), 32);
        m_window->create(mode, fromUtf8(m_windowTitle), WINDOWED_STYLE);
    }
    if (!m_window->isOpen()) {
        return false;
    }
    m_fullScreen = fullScreen;
    prepareWindow();
    return true;
}

void DisplayManager::prepareWindow() {
    // A new window's buffer holds whatever the driver left there; the first frame starts black like the rest.
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->setMouseCursorVisible(false);
    m_window->setVerticalSyncEnabled(true);
    m_window->setKeyRepeatEnabled(m_keyRepeat);
    const sf::Vector2u picture(static_cast<unsigned int>(m_widthInPixels),
                               static_cast<unsigned int>(m_heightInPixels));
    const sf::Vector2u window = m_window->getSize();
    m_pictureArea = letterbox(window, picture);
    // The cells are drawn in the picture's own pixels; the view scales them into their place in the window.
    sf::View view(sf::FloatRect(0.0f, 0.0f, static_cast<float>(picture.x), static_cast<float>(picture.y)));
    view.setViewport(sf::FloatRect(static_cast<float>(m_pictureArea.left) / static_cast<float>(window.x),
                                   static_cast<float>(m_pictureArea.top) / static_cast<float>(window.y),
                                   static_cast<float>(m_pictureArea.width) / static_cast<float>(window.x),
                                   static_cast<float>(m_pictureArea.height) / static_cast<float>(window.y)));
    m_window->setView(view);
    m_exposures = std::make_unique<ExposureWatch>(m_window->getSystemHandle());
    m_showingShown = false;
}

void DisplayManager::setWindowTitle(const std::string& title) {
    m_windowTitle = title;
    if (m_window && m_window->isOpen()) {
        m_window->setTitle(fromUtf8(m_windowTitle));
    }
}

int DisplayManager::setFullScreen(bool on) {
    if (!m_window) {
        return -1;
    }
    if (on == m_fullScreen) {
        return 0;
    }
    if (!openWindow(on)) {
        LogManager::instance().write("Failed to create RenderWindow.\n");
        openWindow(false);
        return -1;
    }
    return 0;
}

void DisplayManager::setKeyRepeatEnabled(bool on) {
    m_keyRepeat = on;
    if (m_window) {
        m_window->setKeyRepeatEnabled(on);
    }
}

float DisplayManager::cellWidth() const {
    return static_cast<float>(m_widthInPixels) / static_cast<float>(m_widthInCells);
}

float DisplayManager::cellHeight() const {
    return static_cast<float>(m_heightInPixels) / static_cast<float>(m_heightInCells);
}

unsigned int DisplayManager::characterSize() const {
    return 2 * static_cast<unsigned int>(std::min(cellWidth(), cellHeight()));
}

Vector DisplayManager::cellsToPixels(const Vector& cells) const {
    return Vector(cells.getX() * cellWidth(), cells.getY() * cellHeight());
}

Vector DisplayManager::pixelsToCells(const Vector& pixels) const {
    return Vector(pixels.getX() / cellWidth(), pixels.getY() / cellHeight());
}

Vector DisplayManager::cellsAtWindowPixel(int x, int y) const {
    const float scaleX = static_cast<float>(m_widthInPixels) / static_cast<float>(m_pictureArea.width);
    const float scaleY = static_cast<float>(m_heightInPixels) / static_cast<float>(m_pictureArea.height);
    return pixelsToCells(Vector(static_cast<float>(x - m_pictureArea.left) * scaleX,
                                static_cast<float>(y - m_pictureArea.top) * scaleY));
}

sf::Vector2f DisplayManager::pixelOf(const Vector& position) const {
    const Vector relative = position - WorldManager::instance().getView().getCorner();
    const Vector pixel = cellsToPixels(relative);
    return sf::Vector2f(pixel.getX(), pixel.getY());
}

int DisplayManager::drawCell(const Vector& position, char ch, Color color) {
    const sf::Vector2f pixel = pixelOf(position);
    if (!m_window) {
        return -1;
    }
    const float width = cellWidth();
    const float height = cellHeight();
    // The window is cleared to black before every frame.
    m_frame.addBackground(sf::FloatRect(pixel.x - width / 10.0f, pixel.y + height / 10.0f, width, height));
    if (isNamedColor(color)) {
        m_textColor = drawingColorOf(color);
    }
    const sf::Uint32 codePoint = sf::String(ch)[0];
    // Blanks have no glyph geometry: they only clear their background.
    if (codePoint != U' ' && codePoint != U'\t' && codePoint != U'\n') {
        const unsigned int size = characterSize();
        m_frame.addGlyph(pixel, size, m_font.getGlyph(codePoint, size, true), m_textColor);
    }
    return 0;
}

int DisplayManager::drawBox(const Box& box) {
    if (!m_window) {
        return -1;
    }
    const sf::Vector2f corner = pixelOf(box.getCorner());
    m_frame.addOutline(
        sf::FloatRect(corner.x, corner.y, cellWidth() * box.getWidth(), cellHeight() * box.getHeight()),
        sf::Color::Black);
    return 0;
}

void DisplayManager::flush() {
    if (!m_window) {
        return;
    }
    m_frame.drawNew(*m_window, m_font.getTexture(characterSize()));
}

bool DisplayManager::windowShowsGatheredFrame() {
    // A frame already flushed into the back buffer is shown whatever it holds, so that the buffer is cleared.
    // The exposure check costs a round trip to the display server, so it is asked last.
    return m_showingShown && !m_frame.hasDrawnAny() && m_frame.sameAs(m_shown) &&
           !m_exposures->exposedSinceLastCall();
}

void DisplayManager::present() {
    if (!m_window) {
        return;
    }
    if (!windowShowsGatheredFrame()) {
        flush();
        m_window->display();
        m_window->clear(sf::Color(0, 0, 0, 255));
        m_shown.swap(m_frame);
        m_showingShown = true;
    }
    m_frame.clear();
}

} // namespace zn
