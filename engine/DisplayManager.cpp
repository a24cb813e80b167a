#include "zn/DisplayManager.h"

#include "DisplayConnection.h"
#include "zn/LogManager.h"
#include "zn/WorldManager.h"

#include <SFML/System/String.hpp>

#include <algorithm>
#include <new>

namespace zn {

DisplayManager& DisplayManager::instance() {
    static DisplayManager manager;
    return manager;
}

DisplayManager::DisplayManager() {
    setType("DisplayManager");
}

DisplayManager::~DisplayManager() = default;

int DisplayManager::start() {
    if (m_window) {
        return 0;
    }
    // SFML ends the process when there is no display server to talk to; check first so that a missing
    // display is reported like any other window failure. The check's connection stays open until the window
    // has its own.
    const DisplayConnection probe;
    if (probe.isOpen()) {
        const sf::VideoMode mode(static_cast<unsigned int>(m_widthInPixels),
                                 static_cast<unsigned int>(m_heightInPixels), 32);
        m_window.reset(new (std::nothrow)
                           sf::RenderWindow(mode, WINDOW_TITLE, sf::Style::Titlebar | sf::Style::Close));
    }
    if (!m_window || !m_window->isOpen()) {
        m_window.reset();
        LogManager::instance().write("Failed to create RenderWindow.\n");
        return -1;
    }
    // A new window's buffer holds whatever the driver left there; the first frame starts black like the rest.
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->setMouseCursorVisible(false);
    m_window->setVerticalSyncEnabled(true);
    m_frame.setVisibleArea(
        sf::FloatRect(0.0f, 0.0f, static_cast<float>(m_widthInPixels), static_cast<float>(m_heightInPixels)));
    m_exposures = std::make_unique<ExposureWatch>(m_window->getSystemHandle());
    m_showingShown = false;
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
