#include "platform/desktop/DesktopPlatform.h"

#include "platform/GlyphFit.h"
#include "platform/desktop/DesktopMusic.h"
#include "platform/desktop/DesktopSound.h"
#include "platform/desktop/DisplayConnection.h"
#include "platform/desktop/SfmlCells.h"
#include "platform/desktop/SfmlKeys.h"
#include "platform/desktop/SfmlPads.h"
#include "zn/DataFile.h"
#include "zn/Utf8.h"

#include <AL/alc.h>
#include <SFML/Audio/Listener.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/Event.hpp>

#include <chrono>
#include <new>
#include <thread>

namespace zn {

namespace {

const sf::Uint32 WINDOWED_STYLE = sf::Style::Titlebar | sf::Style::Close;
const sf::Uint32 RESIZABLE_STYLE = WINDOWED_STYLE | sf::Style::Resize;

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
        to.key = wholeKeyFromSfml(from.key.code);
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
    case sf::Event::TextEntered:
        to.type = WindowEvent::Type::TEXT_TYPED;
        to.codePoint = static_cast<char32_t>(from.text.unicode);
        return true;
    case sf::Event::MouseWheelScrolled:
        // SFML counts a notch away from the player as +1, and one to the left as +1 too.
        to.type = WindowEvent::Type::WHEEL_TURNED;
        (from.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel ? to.wheelRows : to.wheelColumns) =
            -from.mouseWheelScroll.delta;
        to.x = from.mouseWheelScroll.x;
        to.y = from.mouseWheelScroll.y;
        return true;
    default:
        return false;
    }
}

} // namespace

DesktopPlatform::DesktopPlatform()
    : m_frame(SFML_WHITE_TEXELS), m_shown(SFML_WHITE_TEXELS), m_pads(std::make_unique<SfmlPads>()) {}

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
    m_settings = settings;
    layOutCellsFor(settings);
    return makeWindow();
}

bool DesktopPlatform::makeWindow() {
    if (m_settings.fullScreen) {
        m_window->create(sf::VideoMode::getDesktopMode(), fromUtf8(m_settings.title), sf::Style::Fullscreen);
    } else {
        const sf::VideoMode mode(static_cast<unsigned int>(m_settings.width),
                                 static_cast<unsigned int>(m_settings.height), 32);
        const sf::Uint32 style = m_settings.resizable ? RESIZABLE_STYLE : WINDOWED_STYLE;
        m_window->create(mode, fromUtf8(m_settings.title), style);
    }
    if (!m_window->isOpen()) {
        return false;
    }
    prepareWindow();
    return true;
}

void DesktopPlatform::prepareWindow() {
    // A new window's buffer holds whatever the driver left there; the first frame starts black like the rest.
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->setMouseCursorVisible(false);
    m_window->setVerticalSyncEnabled(true);
    m_window->setKeyRepeatEnabled(m_settings.keyRepeat);
    placePictureInWindow();
    m_frame.setVisibleArea(
        PixelRect{0.0f, 0.0f, static_cast<float>(m_settings.width), static_cast<float>(m_settings.height)});
    m_exposures = std::make_unique<ExposureWatch>(m_window->getSystemHandle());
    m_showingShown = false;
    m_shaderCells = std::make_unique<ShaderCells>();
    if (m_fontLoaded) {
        m_shaderCells->useFont(m_font, m_face.metrics());
    }
    m_gridUsable = m_shaderCells->available();
    if (!m_gridUsable) {
        leaveGrid();
    } else if (m_frame.vertexCount() == 0) {
        m_gathersGrid = true;
    }
}

void DesktopPlatform::placePictureInWindow() {
    const sf::Vector2u window = m_window->getSize();
    const float windowWidth = static_cast<float>(window.x);
    const float windowHeight = static_cast<float>(window.y);
    m_pictureArea = placePicture(static_cast<int>(window.x), static_cast<int>(window.y), m_settings.width,
                                 m_settings.height, m_settings.wholeNumberScaling);
    m_throughPicture =
        m_settings.wholeNumberScaling && m_pictureArea.width >= 2 * m_settings.width && readyPictureTexture();
    if (m_throughPicture) {
        m_window->setView(sf::View(sf::FloatRect(0.0f, 0.0f, windowWidth, windowHeight)));
        return;
    }
    // The cells are drawn in the picture's own pixels; the view scales them into their place in the window.
    sf::View view(sf::FloatRect(0.0f, 0.0f, static_cast<float>(m_settings.width),
                                static_cast<float>(m_settings.height)));
    view.setViewport(sf::FloatRect(static_cast<float>(m_pictureArea.left) / windowWidth,
                                   static_cast<float>(m_pictureArea.top) / windowHeight,
                                   static_cast<float>(m_pictureArea.width) / windowWidth,
                                   static_cast<float>(m_pictureArea.height) / windowHeight));
    m_window->setView(view);
}

bool DesktopPlatform::readyPictureTexture() {
    const sf::Vector2u size(static_cast<unsigned int>(m_settings.width),
                            static_cast<unsigned int>(m_settings.height));
    if (m_picture && m_picture->getSize() == size) {
        return true;
    }
    m_picture.reset(new (std::nothrow) sf::RenderTexture);
    if (!m_picture || !m_picture->create(size.x, size.y)) {
        // The view then scales the cells by the same whole number, only not as crisply.
        m_picture.reset();
        return false;
    }
    m_picture->clear(sf::Color(0, 0, 0, 255));
    return true;
}

sf::RenderTarget& DesktopPlatform::drawingTarget() {
    if (m_throughPicture) {
        return *m_picture;
    }
    return *m_window;
}

void DesktopPlatform::showPictureScaled() {
    m_picture->display();
    // The texture is not smoothed: each of its pixels becomes a square of the window's pixels.
    sf::Sprite scaled(m_picture->getTexture());
    const float scale = static_cast<float>(m_pictureArea.width / m_settings.width);
    scaled.setPosition(static_cast<float>(m_pictureArea.left), static_cast<float>(m_pictureArea.top));
    scaled.setScale(scale, scale);
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->draw(scaled);
}

void DesktopPlatform::startFrameOverBlack() {
    m_window->clear(sf::Color(0, 0, 0, 255));
    if (m_throughPicture) {
        m_picture->clear(sf::Color(0, 0, 0, 255));
    }
}

void DesktopPlatform::redrawInNewPlace() {
    placePictureInWindow();
    // The graphics driver learns of the window's new size only as it shows a frame (Mesa's does), and until
    // then draws into a buffer of the old size that no longer fits the window: one black frame is shown, and
    // the frame is started again over black, with what was drawn of it so far drawn again in its new place.
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->display();
    startFrameOverBlack();
    if (m_frame.hasDrawnAny()) {
        drawFrom(0);
    }
    if (m_gridDrawn) {
        drawGrid();
    }
    m_showingShown = false;
}

bool DesktopPlatform::setResizable(bool on) {
    const bool changes = on != m_settings.resizable;
    m_settings.resizable = on;
    // SFML gives a window its handle only as it makes it.
    if (changes && isWindowOpen() && !m_settings.fullScreen) {
        return makeWindow();
    }
    return true;
}

void DesktopPlatform::setWholeNumberScaling(bool on) {
    const bool changes = on != m_settings.wholeNumberScaling;
    m_settings.wholeNumberScaling = on;
    if (changes && isWindowOpen()) {
        redrawInNewPlace();
    }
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
    m_settings.title = title;
    if (isWindowOpen()) {
        m_window->setTitle(fromUtf8(title));
    }
}

void DesktopPlatform::setKeyRepeatEnabled(bool on) {
    m_settings.keyRepeat = on;
    if (m_window) {
        m_window->setKeyRepeatEnabled(on);
    }
}

bool DesktopPlatform::loadFont(const std::string& bytes, unsigned int characterSize) {
    m_characterSize = characterSize;
    // The font being replaced may still read the old bytes until the new ones are loaded.
    const std::string previous = std::move(m_fontBytes);
    m_fontBytes = bytes;
    // The cells gathered so far are laid out in the old font's glyphs, as quads would have been.
    if (framesInGrid()) {
        leaveGrid();
    }
    m_fontLoaded = m_font.loadFromMemory(m_fontBytes.data(), m_fontBytes.size()) && m_face.load(m_fontBytes);
    if (m_shaderCells) {
        m_shaderCells->useFont(m_font, m_face.metrics());
    }
    return m_fontLoaded;
}

bool DesktopPlatform::locateInGrid(const PixelRect& rect, CellGrid::Spot& spot) {
    if (m_grid.isEmpty() && !m_gridDrawn) {
        m_grid.reset(m_settings.width, m_settings.height, rect.width, rect.height);
    }
    return m_grid.locate(rect, spot);
}

bool DesktopPlatform::gridTakesFill(const PixelRect& rect, DrawingColor color) {
    return m_gathersGrid && m_grid.takeFill(rect, color, [this](const PixelRect& cell, CellGrid::Spot& spot) {
        return locateInGrid(cell, spot);
    });
}

bool DesktopPlatform::gridTakesGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    CellGrid::Spot spot{};
    const bool fontHasIt = hasGlyph(codePoint);
    const char32_t drawn = fontHasIt ? codePoint : REPLACEMENT_CHARACTER;
    if (!m_gathersGrid || !CellGrid::holds(color) || !(fontHasIt || hasGlyph(drawn)) ||
        !locateInGrid(cell, spot)) {
        return false;
    }
    std::uint32_t slot = 0;
    return !spot.visible || (m_shaderCells->slotFor(m_grid, drawn, cell, spot, slot) &&
                             m_grid.setGlyph(spot, drawn, slot, color));
}

void DesktopPlatform::leaveGrid() {
    if (!m_gathersGrid) {
        return;
    }
    m_gathersGrid = false;
    // The cells drawn so far are drawn again as quads, over black.
    if (m_gridDrawn) {
        startFrameOverBlack();
        m_gridDrawn = false;
    }
    m_grid.forEachCell([this](const PixelRect& rect, DrawingColor color) { addFillQuads(rect, color); },
                       [this](const PixelRect& rect, char32_t codePoint, DrawingColor color) {
                           addCellGlyphQuads(rect, codePoint, color);
                       });
    m_grid.clear();
}

void DesktopPlatform::addFill(const PixelRect& rect, DrawingColor color) {
    if (!gridTakesFill(rect, color)) {
        leaveGrid();
        addFillQuads(rect, color);
    }
}

void DesktopPlatform::addFillQuads(const PixelRect& rect, DrawingColor color) {
    // An opaque black fill is a background, which the frame drawn over black can often leave out.
    if (color == DrawingColor{0, 0, 0, 255}) {
        m_frame.addBackground(rect);
    } else {
        m_frame.addSolidRect(rect, color);
    }
}

void DesktopPlatform::addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    if (!gridTakesGlyph(cell, codePoint, color)) {
        leaveGrid();
        addCellGlyphQuads(cell, codePoint, color);
    }
}

void DesktopPlatform::addCellGlyphQuads(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    const char32_t drawn = hasGlyph(codePoint) ? codePoint : REPLACEMENT_CHARACTER;
    if (!hasGlyph(drawn)) {
        addMissingGlyphBox(cell, color);
        return;
    }
    const FittedGlyph fitted = fitFontGlyph(m_font, m_face.metrics(), drawn, cell);
    if (!fitted.shows()) {
        return;
    }
    m_frame.useTexture(fitted.characterSize);
    m_frame.addTexturedRect(fitted.quad, fitted.texels, color);
}

bool DesktopPlatform::loadTileset(const Tileset& tileset) {
    auto tiles = std::make_unique<SfmlTiles>();
    if (!tiles->load(tileset)) {
        return false;
    }
    m_tiles = std::move(tiles);
    // The same quads may now draw other tiles.
    m_showingShown = false;
    return true;
}

void DesktopPlatform::clearTileset() {
    m_tiles.reset();
    m_showingShown = false;
}

void DesktopPlatform::addCellTile(const PixelRect& cell, int tile, DrawingColor color) {
    // Tiles are drawn from their own texture, which the grid's shader does not read.
    leaveGrid();
    if (m_tiles) {
        m_tiles->atlas().addTile(m_frame, cell, tile, color);
    }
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
    leaveGrid();
    m_frame.addBackground(rect);
}

void DesktopPlatform::addGlyph(float x, float y, char ch, DrawingColor color) {
    leaveGrid();
    const sf::Uint32 codePoint = sf::String(ch)[0];
    const sf::Glyph& glyph = m_font.getGlyph(codePoint, m_characterSize, true);
    const sf::IntRect& texture = glyph.textureRect;
    m_frame.useTexture(m_characterSize);
    // A text lays its first glyph on a baseline one character size below its origin.
    m_frame.addGlyph(x, y, static_cast<float>(m_characterSize),
                     PixelRect{glyph.bounds.left, glyph.bounds.top, glyph.bounds.width, glyph.bounds.height},
                     PixelArea{texture.left, texture.top, texture.width, texture.height}, color);
}

void DesktopPlatform::addPixelOutline(const PixelRect& rect, DrawingColor color) {
    leaveGrid();
    m_frame.addOutline(rect, color);
}

void DesktopPlatform::flush() {
    if (!m_window) {
        return;
    }
    if (!framesInGrid() || !drawGrid()) {
        drawFrom(m_frame.drawnVertexCount());
    }
}

bool DesktopPlatform::drawGrid() {
    if (!m_shaderCells->draw(drawingTarget(), m_grid)) {
        leaveGrid();
        return false;
    }
    m_gridDrawn = true;
    if (m_throughPicture) {
        showPictureScaled();
    }
    return true;
}

void DesktopPlatform::drawFrom(std::size_t firstVertex) {
    drawCellBatch(drawingTarget(), m_font, m_characterSize, m_frame, firstVertex,
                  m_tiles ? &m_tiles->texture() : nullptr);
    m_frame.markDrawn();
    if (m_throughPicture) {
        showPictureScaled();
    }
}

bool DesktopPlatform::windowShowsGatheredFrame() {
    // A frame already flushed into the back buffer is shown whatever it holds, so that the buffer is cleared.
    // The exposure check costs a round trip to the display server, so it is asked last.
    if (framesInGrid()) {
        return m_showingShown && m_shownIsGrid && !m_gridDrawn &&
               m_shownAtlas == m_shaderCells->atlasGeneration() && m_grid.sameAs(m_shownGrid) &&
               !m_exposures->exposedSinceLastCall();
    }
    return m_showingShown && !m_shownIsGrid && !m_frame.hasDrawnAny() && m_frame.sameAs(m_shown) &&
           !m_exposures->exposedSinceLastCall();
}

void DesktopPlatform::present() {
    if (!m_window) {
        return;
    }
    if (!framesInGrid() || !presentGrid()) {
        presentBatch();
    }
    m_frame.clear();
    m_grid.clear();
    m_gridDrawn = false;
    m_gathersGrid = m_gridUsable;
}

bool DesktopPlatform::presentGrid() {
    if (windowShowsGatheredFrame()) {
        return true;
    }
    if (!m_gridDrawn && !drawGrid()) {
        return false;
    }
    m_window->display();
    startFrameOverBlack();
    m_shownGrid.swap(m_grid);
    m_shownIsGrid = true;
    m_shownAtlas = m_shaderCells->atlasGeneration();
    m_showingShown = true;
    return true;
}

void DesktopPlatform::presentBatch() {
    if (!windowShowsGatheredFrame()) {
        flush();
        m_window->display();
        startFrameOverBlack();
        m_shown.swap(m_frame);
        m_shownIsGrid = false;
        m_showingShown = true;
    }
}

bool DesktopPlatform::pollEvent(WindowEvent& event) {
    sf::Event polled;
    while (m_window && m_window->pollEvent(polled)) {
        // Whoever changed the size, the player or a window manager, the picture takes its new place before
        // any pointer position is read against it.
        if (polled.type == sf::Event::Resized) {
            redrawInNewPlace();
        }
        if (translate(polled, event)) {
            return true;
        }
    }
    // The window's events bring SFML's joysticks up to date, pads plugged in or out among them, so the pads
    // are read once those are all taken.
    return m_padKeyboard.pollEvent(*m_pads, event);
}

void DesktopPlatform::setPadKeys(const PadKeys& keys) {
    m_padKeyboard.useKeys(keys);
}

void DesktopPlatform::readPadsWith(std::unique_ptr<PadReader> pads) {
    m_pads = std::move(pads);
}

bool DesktopPlatform::hasFocus() const {
    return m_window && m_window->hasFocus();
}

bool DesktopPlatform::isKeyDown(Key key) const {
    const sf::Keyboard::Key sfmlKey = wholeSfmlKeyOf(key);
    return m_padKeyboard.holds(key) ||
           (sfmlKey != sf::Keyboard::Unknown && sf::Keyboard::isKeyPressed(sfmlKey));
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
