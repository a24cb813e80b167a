#include "platform/desktop/DesktopPlatform.h"

#include "platform/GlyphFit.h"
#include "platform/desktop/DesktopMusic.h"
#include "platform/desktop/DesktopSound.h"
#include "platform/desktop/DisplayConnection.h"
#include "platform/desktop/SfmlCells.h"
#include "platform/desktop/SfmlKeys.h"
#include "resources/DataFile.h"
#include "zn/Utf8.h"

#include <AL/alc.h>
#include <SFML/Audio/Listener.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/Event.hpp>

#include <chrono>
#include <new>
#include <thread>

namespace zn {

namespace {

const sf::Uint32 WINDOWED_STYLE = sf::Style::Titlebar | sf::Style::Close;

// SFML takes a title as its own string; read as UTF-8 so that any language's title shows as written.
sf::String fromUtf8(const std::string& text) {
    return sf::String::fromUtf8(text.begin(), text.end());
}

// The engine's view of a window event of SFML's; false for the kinds the engine has no use for.
bool translate(const sf::Event& from, WindowEvent& to) {
    to = WindowEvent();
    switch (from.type) {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        to.type = from.type == sf::Event::KeyPressed ? WindowEvent::Type::KEY_PRESSED
                                                     : WindowEvent::Type::KEY_RELEASED;
        to.key = keyFromSfml(from.key.code);
        to.withAlt = from.key.alt;
        return true;
    case sf::Event::MouseMoved:
        to.type = WindowEvent::Type::POINTER_MOVED;
        to.x = from.mouseMove.x;
        to.y = from.mouseMove.y;
        return true;
    case sf::Event::MouseButtonPressed:
        to.type = WindowEvent::Type::BUTTON_PRESSED;
        to.button = buttonFromSfml(from.mouseButton.button);
        to.x = from.mouseButton.x;
        to.y = from.mouseButton.y;
        return true;
    case sf::Event::GainedFocus:
    case sf::Event::LostFocus:
        to.type = WindowEvent::Type::FOCUS_CHANGED;
        return true;
    case sf::Event::Closed:
        to.type = WindowEvent::Type::CLOSE_REQUESTED;
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<Platform> makeDefaultPlatform() {
    return std::make_unique<DesktopPlatform>();
}

DesktopPlatform::DesktopPlatform() : m_frame(SFML_WHITE_TEXELS), m_shown(SFML_WHITE_TEXELS) {}

DesktopPlatform::~DesktopPlatform() = default;

bool DesktopPlatform::openWindow(const WindowSettings& settings) {
    // SFML ends the process when there is no display server to talk to; check first so that a missing
    // display is reported like any other window failure. The check's connection stays open until the window
    // has its own.
    const DisplayConnection probe;
    if (!probe.isOpen()) {
        m_window.reset();
        return false;
    }
    if (!m_window) {
        m_window.reset(new (std::nothrow) sf::RenderWindow);
        if (!m_window) {
            return false;
        }
    }
    if (settings.fullScreen) {
        m_window->create(sf::VideoMode::getDesktopMode(), fromUtf8(settings.title), sf::Style::Fullscreen);
    } else {
        const sf::VideoMode mode(static_cast<unsigned int>(settings.width),
                                 static_cast<unsigned int>(settings.height), 32);
        m_window->create(mode, fromUtf8(settings.title), WINDOWED_STYLE);
    }
    if (!m_window->isOpen()) {
        return false;
    }
    prepareWindow(settings);
    return true;
}

void DesktopPlatform::prepareWindow(const WindowSettings& settings) {
    // A new window's buffer holds whatever the driver left there; the first frame starts black like the rest.
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->setMouseCursorVisible(false);
    m_window->setVerticalSyncEnabled(true);
    m_window->setKeyRepeatEnabled(settings.keyRepeat);
    const sf::Vector2u window = m_window->getSize();
    m_pictureArea =
        letterbox(static_cast<int>(window.x), static_cast<int>(window.y), settings.width, settings.height);
    // The cells are drawn in the picture's own pixels; the view scales them into their place in the window.
    const float width = static_cast<float>(settings.width);
    const float height = static_cast<float>(settings.height);
    sf::View view(sf::FloatRect(0.0f, 0.0f, width, height));
    view.setViewport(sf::FloatRect(static_cast<float>(m_pictureArea.left) / static_cast<float>(window.x),
                                   static_cast<float>(m_pictureArea.top) / static_cast<float>(window.y),
                                   static_cast<float>(m_pictureArea.width) / static_cast<float>(window.x),
                                   static_cast<float>(m_pictureArea.height) / static_cast<float>(window.y)));
    m_window->setView(view);
    m_frame.setVisibleArea(PixelRect{0.0f, 0.0f, width, height});
    m_exposures = std::make_unique<ExposureWatch>(m_window->getSystemHandle());
    m_showingShown = false;
}

void DesktopPlatform::closeWindow() {
    if (m_window) {
        m_window->close();
    }
    m_exposures.reset();
    m_showingShown = false;
}

bool DesktopPlatform::isWindowOpen() const {
    return m_window && m_window->isOpen();
}

void DesktopPlatform::setWindowTitle(const std::string& title) {
    if (isWindowOpen()) {
        m_window->setTitle(fromUtf8(title));
    }
}

void DesktopPlatform::setKeyRepeatEnabled(bool on) {
    if (m_window) {
        m_window->setKeyRepeatEnabled(on);
    }
}

bool DesktopPlatform::loadFont(const std::string& bytes, unsigned int characterSize) {
    m_characterSize = characterSize;
    // The font being replaced may still read the old bytes until the new ones are loaded.
    const std::string previous = std::move(m_fontBytes);
    m_fontBytes = bytes;
    return m_font.loadFromMemory(m_fontBytes.data(), m_fontBytes.size()) && m_face.load(m_fontBytes);
}

void DesktopPlatform::addFill(const PixelRect& rect, DrawingColor color) {
    // An opaque black fill is a background, which the frame drawn over black can often leave out.
    if (color == DrawingColor{0, 0, 0, 255}) {
        m_frame.addBackground(rect);
    } else {
        m_frame.addSolidRect(rect, color);
    }
}

void DesktopPlatform::addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    const char32_t drawn = hasGlyph(codePoint) ? codePoint : REPLACEMENT_CHARACTER;
    if (!hasGlyph(drawn)) {
        addMissingGlyphBox(cell, color);
        return;
    }
    const unsigned int size = cellCharacterSize(m_face.metrics(), cell.width, cell.height);
    const sf::Glyph& glyph = m_font.getGlyph(drawn, size, true);
    const sf::IntRect& texture = glyph.textureRect;
    // SFML's bounds are the glyph's before it is emboldened; the bold bitmap is wider to the right and taller
    // upwards, by what the texture holds beyond the bounds.
    const float taller = static_cast<float>(texture.height) - glyph.bounds.height;
    const PixelRect ink{glyph.bounds.left, glyph.bounds.top - taller, static_cast<float>(texture.width),
                        static_cast<float>(texture.height)};
    const GlyphPlacement placed = fitGlyphInCell(m_face.metrics(), size, drawn, ink, cell);
    if (placed.quad.width <= 0.0f || placed.quad.height <= 0.0f) {
        return;
    }
    m_frame.useTexture(size);
    m_frame.addTexturedRect(placed.quad,
                            PixelRect{static_cast<float>(texture.left) + placed.ink.left,
                                      static_cast<float>(texture.top) + placed.ink.top, placed.ink.width,
                                      placed.ink.height},
                            color);
}

void DesktopPlatform::addMissingGlyphBox(const PixelRect& cell, DrawingColor color) {
    const PixelRect pixels = cellPixels(cell);
    // A box a pixel inside the cell, its outline a pixel wide.
    const PixelRect box{pixels.left + 2.0f, pixels.top + 2.0f, pixels.width - 4.0f, pixels.height - 4.0f};
    if (box.width > 0.0f && box.height > 0.0f) {
        m_frame.addOutline(box, color);
    }
}

bool DesktopPlatform::hasGlyph(char32_t codePoint) const {
    return isUnicodeScalar(codePoint) && m_face.hasGlyph(codePoint);
}

void DesktopPlatform::addBackground(const PixelRect& rect) {
    m_frame.addBackground(rect);
}

void DesktopPlatform::addGlyph(float x, float y, char ch, DrawingColor color) {
    const sf::Uint32 codePoint = sf::String(ch)[0];
    const sf::Glyph& glyph = m_font.getGlyph(codePoint, m_characterSize, true);
    const sf::IntRect& texture = glyph.textureRect;
    m_frame.useTexture(m_characterSize);
    // A text lays its first glyph on a baseline one character size below its origin.
    m_frame.addGlyph(x, y, static_cast<float>(m_characterSize),
                     PixelRect{glyph.bounds.left, glyph.bounds.top, glyph.bounds.width, glyph.bounds.height},
                     PixelArea{texture.left, texture.top, texture.width, texture.height}, color);
}

void DesktopPlatform::addOutline(const PixelRect& rect, DrawingColor color) {
    m_frame.addOutline(rect, color);
}

void DesktopPlatform::flush() {
    if (!m_window) {
        return;
    }
    drawCellBatch(*m_window, m_font, m_characterSize, m_frame, m_frame.drawnVertexCount());
    m_frame.markDrawn();
}

bool DesktopPlatform::windowShowsGatheredFrame() {
    // A frame already flushed into the back buffer is shown whatever it holds, so that the buffer is cleared.
    // The exposure check costs a round trip to the display server, so it is asked last.
    return m_showingShown && !m_frame.hasDrawnAny() && m_frame.sameAs(m_shown) &&
           !m_exposures->exposedSinceLastCall();
}

void DesktopPlatform::present() {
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

bool DesktopPlatform::pollEvent(WindowEvent& event) {
    sf::Event polled;
    while (m_window && m_window->pollEvent(polled)) {
        if (translate(polled, event)) {
            return true;
        }
    }
    return false;
}

bool DesktopPlatform::hasFocus() const {
    return m_window && m_window->hasFocus();
}

bool DesktopPlatform::isKeyDown(Key key) const {
    const sf::Keyboard::Key sfmlKey = sfmlKeyOf(key);
    return sfmlKey != sf::Keyboard::Unknown && sf::Keyboard::isKeyPressed(sfmlKey);
}

bool DesktopPlatform::isButtonDown(MouseButton button) const {
    const sf::Mouse::Button sfmlButton = sfmlButtonOf(button);
    return sfmlButton != sf::Mouse::ButtonCount && sf::Mouse::isButtonPressed(sfmlButton);
}

void DesktopPlatform::pointerPosition(int& x, int& y) const {
    const sf::Vector2i pixel = m_window ? sf::Mouse::getPosition(*m_window) : sf::Mouse::getPosition();
    x = pixel.x;
    y = pixel.y;
}

bool DesktopPlatform::soundDeviceOpens() {
    // Asked once: opening the device is slow, and its answer does not change during a run.
    static const bool opens = [] {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device == nullptr) {
            return false;
        }
        alcCloseDevice(device);
        return true;
    }();
    return opens;
}

std::unique_ptr<SoundPlayback> DesktopPlatform::loadSound(DataFile& file) {
    auto sound = std::make_unique<DesktopSound>();
    if (!sound->load(file)) {
        return nullptr;
    }
    return sound;
}

std::unique_ptr<MusicPlayback> DesktopPlatform::openMusic(std::unique_ptr<DataFile> file) {
    auto music = std::make_unique<DesktopMusic>();
    if (!music->open(std::move(file))) {
        return nullptr;
    }
    return music;
}

void DesktopPlatform::setMuted(bool muted) {
    // Every sound and track plays through the one listener, so its volume silences them all at once.
    sf::Listener::setGlobalVolume(muted ? 0.0f : 100.0f);
}

void DesktopPlatform::sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zn
