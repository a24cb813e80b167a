#include "platform/web/WebPlatform.h"

#include "platform/GlyphFit.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebKeys.h"
#include "platform/web/WebPage.h"
#include "zn/DataFile.h"
#include "zn/Utf8.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <sys/stat.h>

#include <cmath>

namespace zn {

namespace {

const char* const CANVAS = "#canvas";

// The file named as `file`, with its extension (if any) replaced by `extension`.
std::string withExtension(const std::string& file, const std::string& extension) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    // A dot counts only after the last slash, so "a.b/font" has no extension and becomes
    // "a.b/font.glyphs" rather than "a.glyphs".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? file.substr(0, dot) : file) + extension;
}

// A clip of the page's Web Audio, decoded from a file's bytes.
class Clip {
public:
    // The object owns the id it gets here and releases it when destroyed; a copy would release the
    // same id twice, hence no copying.
    explicit Clip(const std::string& bytes)
        : m_id(zn_audio_load(reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()))) {}
    ~Clip() { zn_audio_release(m_id); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    int id() const { return m_id; }

private:
    int m_id;
};

class WebSound : public SoundPlayback {
public:
    explicit WebSound(const std::string& bytes) : m_clip(bytes) {}
    void play(bool loop) override { zn_audio_play(m_clip.id(), loop ? 1 : 0, 0); }
    bool isPlaying() const override { return zn_audio_is_playing(m_clip.id()) != 0; }

private:
    Clip m_clip;
};

class WebMusic : public MusicPlayback {
public:
    explicit WebMusic(const std::string& bytes) : m_clip(bytes) {}
    void play(bool loop) override {
        // Kept here because isLooping answers from this field, not from the page; it holds the
        // last request even after stop or pause.
        m_looping = loop;
        zn_audio_play(m_clip.id(), loop ? 1 : 0, 1);
    }
    void stop() override { zn_audio_stop(m_clip.id()); }
    void pause() override { zn_audio_pause(m_clip.id()); }
    bool isPlaying() const override { return zn_audio_is_playing(m_clip.id()) != 0; }
    bool isLooping() const override { return m_looping; }

private:
    Clip m_clip;
    bool m_looping = false;
};

WebPlatform& platformOf(void* userData) {
    return *static_cast<WebPlatform*>(userData);
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* userData) {
    WebPlatform& platform = platformOf(userData);
    const bool known = platform.noteKey(event->code, true, event->repeat, event->altKey);
    // Control and Command with a key are the browser's shortcuts, not typing.
    const bool shortcut = event->ctrlKey || event->metaKey;
    if (!shortcut) {
        platform.noteTypedKey(event->key, event->repeat);
    }
    return known && !shortcut;
}

// A release is passed as not repeated, so noteKey queues it even when key repeat is off.
EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void* userData) {
    return platformOf(userData).noteKey(event->code, false, false, event->altKey) && !event->ctrlKey &&
           !event->metaKey;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* event, void* userData) {
    platformOf(userData).notePointer(WindowEvent::Type::POINTER_MOVED, event->button, event->targetX,
                                     event->targetY);
    return EM_FALSE;
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
    platformOf(userData).notePointer(WindowEvent::Type::BUTTON_PRESSED, event->button, event->targetX,
                                     event->targetY);
    return EM_FALSE;
}

EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* event, void* userData) {
    platformOf(userData).noteButtonReleased(event->button);
    return EM_FALSE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* userData) {
    return platformOf(userData).noteWheel(event->deltaX, event->deltaY, event->deltaMode,
                                          event->mouse.targetX, event->mouse.targetY);
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void* userData) {
    platformOf(userData).noteFocus(true);
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* userData) {
    platformOf(userData).noteFocus(false);
    return EM_FALSE;
}

// A page hidden behind another tab has lost the keyboard as surely as one whose window has.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    platformOf(userData).noteFocus(!event->hidden && zn_page_has_focus());
    return EM_FALSE;
}

EM_BOOL onFullScreenChange(int, const EmscriptenFullscreenChangeEvent* event, void* userData) {
    platformOf(userData).noteFullScreen(event->isFullscreen);
    return EM_FALSE;
}

void onFullScreenRefused(void* userData) {
    platformOf(userData).noteFullScreen(false);
}

// Hands the browser's events to the platform, or with null, stops handing them.
void listen(WebPlatform* platform) {
    const char* const window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    const bool on = platform != nullptr;
    emscripten_set_keydown_callback(window, platform, EM_TRUE, on ? onKeyDown : nullptr);
    emscripten_set_keyup_callback(window, platform, EM_TRUE, on ? onKeyUp : nullptr);
    emscripten_set_mousemove_callback(CANVAS, platform, EM_TRUE, on ? onMouseMove : nullptr);
    emscripten_set_mousedown_callback(CANVAS, platform, EM_TRUE, on ? onMouseDown : nullptr);
    emscripten_set_mouseup_callback(window, platform, EM_TRUE, on ? onMouseUp : nullptr);
    emscripten_set_wheel_callback(CANVAS, platform, EM_TRUE, on ? onWheel : nullptr);
    emscripten_set_focus_callback(window, platform, EM_TRUE, on ? onFocus : nullptr);
    emscripten_set_blur_callback(window, platform, EM_TRUE, on ? onBlur : nullptr);
    emscripten_set_visibilitychange_callback(platform, EM_TRUE, on ? onVisibility : nullptr);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, platform, EM_TRUE,
                                             on ? onFullScreenChange : nullptr);
}

} // namespace

WebPlatform::WebPlatform() = default;

WebPlatform::~WebPlatform() {
    closeWindow();
}

bool WebPlatform::openWindow(const WindowSettings& settings) {
    m_pictureWidth = settings.width;
    m_pictureHeight = settings.height;
    layOutCellsFor(settings);
    m_layer.startFrame(m_pictureWidth, m_pictureHeight);
    m_batch.setVisibleArea(
        PixelRect{0.0f, 0.0f, static_cast<float>(settings.width), static_cast<float>(settings.height)});
    m_keyRepeat = settings.keyRepeat;
    m_wholeNumberScaling = settings.wholeNumberScaling;
    if (settings.fullScreen && !m_fullScreen) {
        // Asked for in the frame of the key or click that wants it, while the browser still grants it.
        zn_page_request_full_screen(CANVAS, onFullScreenRefused, this);
    } else if (!settings.fullScreen) {
        if (m_fullScreen) {
            emscripten_exit_fullscreen();
        }
        emscripten_set_canvas_element_size(CANVAS, settings.width, settings.height);
    }
    m_fullScreen = settings.fullScreen;
    if (!m_open) {
        listen(this);
        m_focused = zn_page_has_focus() != 0;
    }
    m_open = true;
    setWindowTitle(settings.title);
    return makeContext();
}

// Resizes only when full screen ends while m_fullScreen is still set, as when the user leaves it.
// When openWindow ended it, the flag is already false and the canvas already has its size.
void WebPlatform::noteFullScreen(bool on) {
    if (m_fullScreen && !on) {
        emscripten_set_canvas_element_size(CANVAS, m_pictureWidth, m_pictureHeight);
    }
    m_fullScreen = on;
}

// Before a frame is drawn, so that its glyphs are chosen for the size it is drawn at and a new size never
// leaves a frame half drawn. Full screen is the browser's, which sizes the canvas itself.
void WebPlatform::fitCanvas() {
    if (m_open && !m_fullScreen) {
        zn_page_fit_canvas(CANVAS, m_pictureWidth, m_pictureHeight);
    }
    chooseAtlases();
}

// Does nothing when already closed, so the destructor can call it at any time. Removing the
// listeners matters most there, since they hold a pointer to this object. The WebGL context is
// kept for a later openWindow.
void WebPlatform::closeWindow() {
    if (!m_open) {
        return;
    }
    listen(nullptr);
    m_open = false;
    m_events.clear();
    releaseKeys();
}

void WebPlatform::setWindowTitle(const std::string& title) {
    if (m_open) {
        zn_page_set_title(title.c_str());
    }
}

void WebPlatform::canvasSize(int& width, int& height) const {
    // When the canvas cannot be asked, the picture's own size stands in, as if it were drawn
    // unscaled.
    if (emscripten_get_canvas_element_size(CANVAS, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
        width = m_pictureWidth;
        height = m_pictureHeight;
    }
}

PixelArea WebPlatform::pictureArea() const {
    int width = 0;
    int height = 0;
    canvasSize(width, height);
    return placePicture(width, height, m_pictureWidth, m_pictureHeight, m_wholeNumberScaling);
}

bool WebPlatform::makeContext() {
    if (m_context > 0) {
        return true;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // The picture stays in the canvas between frames, so that the page (and a test) can read it back.
    attributes.preserveDrawingBuffer = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CANVAS, &attributes);
    // Emscripten reports a failed creation with a handle of zero or less. m_context is set only
    // once the context is current, so a positive value means that drawing can begin.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        return false;
    }
    m_context = context;
    return true;
}

std::string WebPlatform::fontFileFor(const std::string& file) const {
    return withExtension(file, ".glyphs");
}

bool WebPlatform::loadFont(const std::string& bytes, unsigned int characterSize) {
    if (!decodeBakedFont(bytes, m_font) || m_font.nearest(GlyphAtlas::Use::TEXT, characterSize) == nullptr ||
        !m_font.drawsCells() || m_context <= 0) {
        return false;
    }
    auto cells = std::make_unique<WebGlCells>();
    if (!cells->prepare(m_font)) {
        return false;
    }
    if (m_gathersGrid && !m_grid.isEmpty()) {
        leaveGrid();
    }
    m_cells = std::move(cells);
    m_cells->useTiles(m_tiles.get());
    m_gridCells = std::make_unique<WebGlGrid>();
    if (!m_gridCells->prepare()) {
        m_gridCells.reset();
    }
    m_gathersGrid = m_gridCells != nullptr;
    m_characterSize = characterSize;
    m_textAtlas = nullptr;
    m_cellAtlas = nullptr;
    chooseAtlases();
    m_startOver = true;
    return true;
}

unsigned int WebPlatform::textureOf(const GlyphAtlas& atlas) const {
    return static_cast<unsigned int>(&atlas - m_font.atlases.data());
}

void WebPlatform::chooseAtlases() {
    if (!m_cells) {
        return;
    }
    const PixelArea area = pictureArea();
    m_scale = m_pictureWidth > 0 ? static_cast<float>(area.width) / static_cast<float>(m_pictureWidth) : 1.0f;
    // The smallest atlas at least the size drawn: scaled down rather than up, and at exactly the character
    // drawCell's size wherever the picture is drawn at its own.
    const auto wanted =
        static_cast<unsigned int>(std::ceil(static_cast<float>(m_characterSize) * m_scale - 0.01f));
    const GlyphAtlas* text = m_font.nearest(GlyphAtlas::Use::TEXT, wanted);
    if (text == m_textAtlas) {
        return;
    }
    m_textAtlas = text;
    for (std::size_t code = 0; code < m_asciiGlyphs.size(); ++code) {
        m_asciiGlyphs[code] = m_textAtlas->find(static_cast<std::uint32_t>(code));
    }
}

void WebPlatform::addBackground(const PixelRect& rect) {
    leaveGrid();
    if (m_cells) {
        addBlack(rect);
    }
}

void WebPlatform::addBlack(const PixelRect& rect) {
    // Over a cell whose background is in the layer, black is drawn in full: the frame is not black there.
    if (m_layer.coloursNear(rect)) {
        m_batch.addSolidRect(rect, DrawingColor{0, 0, 0, 255});
    } else {
        m_batch.addBackground(rect);
    }
    m_layer.noteDrawn(rect);
}

void WebPlatform::addGlyph(float x, float y, char ch, DrawingColor color) {
    const unsigned char code = static_cast<unsigned char>(ch);
    if (!m_cells) {
        return;
    }
    leaveGrid();
    const BakedGlyph* glyph = code < m_asciiGlyphs.size() ? m_asciiGlyphs[code] : m_textAtlas->find(code);
    if (glyph == nullptr || glyph->textureWidth == 0) {
        return;
    }
    m_batch.useTexture(textureOf(*m_textAtlas));
    const PixelArea texture{glyph->textureLeft, glyph->textureTop, glyph->textureWidth, glyph->textureHeight};
    const float size = static_cast<float>(m_characterSize);
    // A character's glyph stays within a character size of its origin on each side.
    m_layer.noteDrawn(PixelRect{x - size, y - size, 3.0f * size, 3.0f * size});
    if (m_textAtlas->characterSize == m_characterSize) {
        // As the desktop lays out a one-character text: the baseline one character size below the origin.
        m_batch.addGlyph(x, y, static_cast<float>(m_characterSize),
                         PixelRect{glyph->left, glyph->top, glyph->width, glyph->height}, texture, color);
        return;
    }
    // The same layout from glyphs of another size, box and padding scaled to the display's character size.
    const float scale = static_cast<float>(m_characterSize) / static_cast<float>(m_textAtlas->characterSize);
    const float padding = 1.0f;
    m_batch.addTexturedRect(
        PixelRect{x + (glyph->left - padding) * scale,
                  y + static_cast<float>(m_characterSize) + (glyph->top - padding) * scale,
                  (glyph->width + 2.0f * padding) * scale, (glyph->height + 2.0f * padding) * scale},
        PixelRect{static_cast<float>(texture.left) - padding, static_cast<float>(texture.top) - padding,
                  static_cast<float>(texture.width) + 2.0f * padding,
                  static_cast<float>(texture.height) + 2.0f * padding},
        color);
}

void WebPlatform::addFill(const PixelRect& rect, DrawingColor color) {
    if (!m_cells || gridTakesFill(rect, color)) {
        return;
    }
    leaveGrid();
    addFillQuads(rect, color);
}

bool WebPlatform::locateInGrid(const PixelRect& rect, CellGrid::Spot& spot) {
    if (m_grid.isEmpty() && !m_gridDrawn) {
        // A picture scaled into the canvas fits its glyphs on the canvas's pixels, which the grid does not.
        const PixelArea area = pictureArea();
        if (m_scale != 1.0f || !(area == PixelArea{0, 0, m_pictureWidth, m_pictureHeight})) {
            return false;
        }
        m_grid.reset(m_pictureWidth, m_pictureHeight, rect.width, rect.height);
    }
    return m_grid.locate(rect, spot);
}

bool WebPlatform::gridTakesFill(const PixelRect& rect, DrawingColor color) {
    return m_gathersGrid && m_grid.takeFill(rect, color, [this](const PixelRect& cell, CellGrid::Spot& spot) {
        return locateInGrid(cell, spot);
    });
}

bool WebPlatform::gridTakesGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    CellGrid::Spot spot{};
    if (!m_gathersGrid || !CellGrid::holds(color) || !locateInGrid(cell, spot)) {
        return false;
    }
    if (!spot.visible) {
        return true;
    }
    std::uint32_t* known = m_gridCells->knownSlot(m_grid, codePoint, spot);
    if (known == nullptr) {
        return false;
    }
    if (*known == GlyphSlots::UNKNOWN) {
        FittedCellGlyph fitted{};
        std::uint32_t slot = 0;
        const bool shows = fitCellGlyph(cell, codePoint, fitted);
        const PixelRect inCell{fitted.quad.left - spot.pixels.left, fitted.quad.top - spot.pixels.top,
                               fitted.quad.width, fitted.quad.height};
        if (shows &&
            !m_gridCells->fillSlot(*m_cells, textureOf(*fitted.atlas), inCell, fitted.texels, slot)) {
            return false;
        }
        *known = slot;
    }
    return m_grid.setGlyph(spot, codePoint, *known, color);
}

void WebPlatform::leaveGrid() {
    if (!m_gathersGrid) {
        return;
    }
    m_gathersGrid = false;
    // The cells drawn so far are drawn again as quads, over black.
    if (m_gridDrawn) {
        m_startOver = true;
        m_gridDrawn = false;
    }
    m_grid.forEachCell([this](const PixelRect& rect, DrawingColor color) { addFillQuads(rect, color); },
                       [this](const PixelRect& rect, char32_t codePoint, DrawingColor color) {
                           addCellGlyphQuads(rect, codePoint, color);
                       });
    m_grid.clear();
}

void WebPlatform::addFillQuads(const PixelRect& rect, DrawingColor color) {
    if (m_layer.takeFill(rect, color)) {
        return;
    }
    // An opaque black fill is a background, which the frame drawn over black can often leave out.
    if (color == DrawingColor{0, 0, 0, 255}) {
        addBlack(rect);
    } else {
        m_batch.addSolidRect(rect, color);
        m_layer.noteDrawn(rect);
    }
}

bool WebPlatform::hasGlyph(char32_t codePoint) const {
    // Every cells' atlas holds the same code points.
    const GlyphAtlas* cells = m_font.nearest(GlyphAtlas::Use::CELLS, 1);
    return isUnicodeScalar(codePoint) && cells != nullptr && cells->find(codePoint) != nullptr;
}

const GlyphAtlas& WebPlatform::cellAtlasFor(float cellWidth, float cellHeight, unsigned int& characterSize) {
    if (cellWidth != m_cellWidth || cellHeight != m_cellHeight || m_scale != m_cellScale ||
        m_cellAtlas == nullptr) {
        m_cellWidth = cellWidth;
        m_cellHeight = cellHeight;
        m_cellScale = m_scale;
        m_cellCharacterSize = cellCharacterSize(m_font.metrics, cellWidth * m_scale, cellHeight * m_scale);
        m_cellAtlas = m_font.nearest(GlyphAtlas::Use::CELLS, m_cellCharacterSize);
    }
    characterSize = m_cellCharacterSize;
    return *m_cellAtlas;
}

void WebPlatform::addCellGlyph(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    if (!m_cells || gridTakesGlyph(cell, codePoint, color)) {
        return;
    }
    leaveGrid();
    addCellGlyphQuads(cell, codePoint, color);
}

bool WebPlatform::fitCellGlyph(const PixelRect& cell, char32_t codePoint, FittedCellGlyph& fitted) {
    unsigned int size = 0;
    const GlyphAtlas& atlas = cellAtlasFor(cell.width, cell.height, size);
    const BakedGlyph* found = atlas.find(codePoint);
    const BakedGlyph& glyph = found != nullptr ? *found : *atlas.find(REPLACEMENT_CHARACTER);
    // Fitted on the canvas's own pixels, so that at twice the pixels a glyph lands on whole ones of them. The
    // box is the glyph's before it was emboldened; its bitmap reaches beyond it to the right and upwards.
    const float fromAtlas = static_cast<float>(size) / static_cast<float>(atlas.characterSize);
    const float taller = static_cast<float>(glyph.textureHeight) - glyph.height;
    const PixelRect ink{glyph.left * fromAtlas, (glyph.top - taller) * fromAtlas,
                        static_cast<float>(glyph.textureWidth) * fromAtlas,
                        static_cast<float>(glyph.textureHeight) * fromAtlas};
    const PixelRect onCanvas{cell.left * m_scale, cell.top * m_scale, cell.width * m_scale,
                             cell.height * m_scale};
    const GlyphPlacement placed = fitGlyphInCell(m_font.metrics, size, glyph.codePoint, ink, onCanvas);
    if (placed.quad.width <= 0.0f || placed.quad.height <= 0.0f) {
        return false;
    }
    const PixelRect& quad = placed.quad;
    fitted.atlas = &atlas;
    fitted.quad =
        PixelRect{quad.left / m_scale, quad.top / m_scale, quad.width / m_scale, quad.height / m_scale};
    fitted.texels = PixelRect{static_cast<float>(glyph.textureLeft) + placed.ink.left / fromAtlas,
                              static_cast<float>(glyph.textureTop) + placed.ink.top / fromAtlas,
                              placed.ink.width / fromAtlas, placed.ink.height / fromAtlas};
    return true;
}

void WebPlatform::addCellGlyphQuads(const PixelRect& cell, char32_t codePoint, DrawingColor color) {
    FittedCellGlyph fitted{};
    if (!fitCellGlyph(cell, codePoint, fitted)) {
        return;
    }
    m_batch.useTexture(textureOf(*fitted.atlas));
    m_layer.noteDrawnInCell(cell, fitted.quad);
    m_batch.addTexturedRect(fitted.quad, fitted.texels, color);
}

bool WebPlatform::loadTileset(const Tileset& tileset) {
    // The tiles' texture lives in the canvas's context, which the font's loading makes.
    auto tiles = std::make_unique<WebGlTiles>();
    if (!m_cells || !tiles->prepare(tileset)) {
        return false;
    }
    m_tiles = std::move(tiles);
    m_cells->useTiles(m_tiles.get());
    return true;
}

void WebPlatform::clearTileset() {
    if (m_cells) {
        m_cells->useTiles(nullptr);
    }
    m_tiles.reset();
}

void WebPlatform::addCellTile(const PixelRect& cell, int tile, DrawingColor color) {
    if (!m_cells || !m_tiles) {
        return;
    }
    // Tiles are drawn from their own texture, which the grid's shader does not read.
    leaveGrid();
    // A tile covers only its own cell, as a glyph fitted to it does.
    m_layer.noteDrawnInCell(cell, cell);
    m_tiles->atlas().addTile(m_batch, cell, tile, color);
}

void WebPlatform::addPixelOutline(const PixelRect& rect, DrawingColor color) {
    if (!m_cells) {
        return;
    }
    leaveGrid();
    m_layer.noteDrawn(PixelRect{rect.left - 1.0f, rect.top - 1.0f, rect.width + 2.0f, rect.height + 2.0f});
    m_batch.addOutline(rect, color);
}

void WebPlatform::flush() {
    if (!m_cells) {
        return;
    }
    int width = 0;
    int height = 0;
    canvasSize(width, height);
    if (m_startOver) {
        m_cells->clearCanvas(width, height);
        m_startOver = false;
    }
    if (m_gathersGrid && !m_grid.isEmpty()) {
        m_gridCells->draw(m_grid);
        m_gridDrawn = true;
        return;
    }
    const PixelArea area = placePicture(width, height, m_pictureWidth, m_pictureHeight, m_wholeNumberScaling);
    // The layer goes under the frame's first quads, once: later quads were drawn over it.
    if (m_layer.isOpen() && m_layer.hasCells()) {
        m_cells->drawLayer(m_layer, area, height, m_pictureWidth, m_pictureHeight);
    }
    m_layer.close();
    m_cells->draw(m_batch, m_batch.drawnVertexCount(), area, height, m_pictureWidth, m_pictureHeight,
                  textureOf(*m_textAtlas));
    m_batch.markDrawn();
}

void WebPlatform::present() {
    if (!m_cells) {
        return;
    }
    // The browser shows the canvas once the frame's call returns; the next frame is drawn over black.
    flush();
    m_batch.clear();
    m_layer.startFrame(m_pictureWidth, m_pictureHeight);
    m_startOver = true;
    m_grid.clear();
    m_gridDrawn = false;
    m_gathersGrid = m_gridCells != nullptr;
}

bool WebPlatform::pollEvent(WindowEvent& event) {
    if (m_events.empty()) {
        return m_padKeyboard.pollEvent(m_pads, event);
    }
    event = m_events.front();
    m_events.pop_front();
    return true;
}

bool WebPlatform::isKeyDown(Key key) const {
    const int index = static_cast<int>(key);
    return m_padKeyboard.holds(key) ||
           (index >= 0 && index < KEY_COUNT && m_keysDown[static_cast<std::size_t>(index)]);
}

void WebPlatform::setPadKeys(const PadKeys& keys) {
    m_padKeyboard.useKeys(keys);
}

bool WebPlatform::isButtonDown(MouseButton button) const {
    const int index = static_cast<int>(button);
    return index >= 0 && index < static_cast<int>(m_buttonsDown.size()) &&
           m_buttonsDown[static_cast<std::size_t>(index)];
}

void WebPlatform::pointerPosition(int& x, int& y) const {
    x = m_pointerX;
    y = m_pointerY;
}

bool WebPlatform::noteKey(const char* code, bool pressed, bool repeated, bool withAlt) {
    const Key key = m_wholeKeyboard ? wholeKeyFromDomCode(code) : keyFromDomCode(code);
    if (key == Key::UNDEFINED) {
        return false;
    }
    m_keysDown[static_cast<std::size_t>(key)] = pressed;
    if (!repeated || m_keyRepeat) {
        WindowEvent event;
        event.type = pressed ? WindowEvent::Type::KEY_PRESSED : WindowEvent::Type::KEY_RELEASED;
        event.key = key;
        event.withAlt = withAlt;
        m_events.push_back(event);
    }
    // F5 still reloads the page and F12 still opens the browser's tools.
    return key != Key::F5 && key != Key::F12;
}

void WebPlatform::noteTypedKey(const char* key, bool repeated) {
    std::u32string characters;
    if ((repeated && !m_keyRepeat) || !decodeUtf8(key, characters) || characters.size() != 1) {
        return;
    }
    WindowEvent event;
    event.type = WindowEvent::Type::TEXT_TYPED;
    event.codePoint = characters[0];
    m_events.push_back(event);
}

bool WebPlatform::noteWheel(double deltaX, double deltaY, unsigned long deltaMode, int x, int y) {
    // Browsers scroll about 100 pixels or 3 lines for one notch of a wheel, which the desktop counts as a
    // row; a page's worth counts as three notches.
    double notch = 100.0;
    if (deltaMode == DOM_DELTA_LINE) {
        notch = 3.0;
    } else if (deltaMode == DOM_DELTA_PAGE) {
        notch = 1.0 / 3.0;
    }
    WindowEvent event;
    event.type = WindowEvent::Type::WHEEL_TURNED;
    event.wheelRows = static_cast<float>(deltaY / notch);
    event.wheelColumns = static_cast<float>(deltaX / notch);
    canvasPixelOf(x, y, event.x, event.y);
    m_events.push_back(event);
    return m_wheelTaken;
}

void WebPlatform::canvasPixelOf(int x, int y, int& canvasX, int& canvasY) const {
    // The browser gives the pointer in the canvas's CSS pixels; the engine wants the canvas's own.
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    int width = 0;
    int height = 0;
    canvasSize(width, height);
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    canvasX = cssWidth > 0.0 ? static_cast<int>(x * width / cssWidth) : x;
    canvasY = cssHeight > 0.0 ? static_cast<int>(y * height / cssHeight) : y;
}

void WebPlatform::notePointer(WindowEvent::Type type, int button, int x, int y) {
    canvasPixelOf(x, y, m_pointerX, m_pointerY);
    WindowEvent event;
    event.type = type;
    event.x = m_pointerX;
    event.y = m_pointerY;
    if (type == WindowEvent::Type::BUTTON_PRESSED) {
        event.button = buttonFromDom(button);
        if (event.button != MouseButton::UNDEFINED) {
            m_buttonsDown[static_cast<std::size_t>(event.button)] = true;
        }
    }
    m_events.push_back(event);
}

// Changes only the state that isButtonDown reads; no event is queued for a release.
void WebPlatform::noteButtonReleased(int button) {
    const MouseButton released = buttonFromDom(button);
    if (released != MouseButton::UNDEFINED) {
        m_buttonsDown[static_cast<std::size_t>(released)] = false;
    }
}

void WebPlatform::noteFocus(bool focused) {
    // One loss of focus can arrive twice, from blur and from the visibility change; the second
    // finds nothing changed and queues no event.
    if (focused == m_focused) {
        return;
    }
    m_focused = focused;
    // Keys held while the page loses the keyboard never report their release to it.
    if (!focused) {
        releaseKeys();
    }
    WindowEvent event;
    event.type = WindowEvent::Type::FOCUS_CHANGED;
    m_events.push_back(event);
}

void WebPlatform::releaseKeys() {
    // No release events are queued; code that polls sees the keys and buttons up from now on.
    m_keysDown.fill(false);
    m_buttonsDown.fill(false);
}

bool WebPlatform::soundDeviceOpens() {
    // Remembered because loadSound and openMusic return null until a call here has succeeded.
    m_hasSound = zn_audio_open() != 0;
    return m_hasSound;
}

// The browser decodes a sound or a track whole, from all its bytes at once.
std::unique_ptr<SoundPlayback> WebPlatform::loadSound(DataFile& file) {
    std::string bytes;
    if (!m_hasSound || file.readAll(bytes) != 0) {
        return nullptr;
    }
    return std::make_unique<WebSound>(bytes);
}

std::string WebPlatform::musicFileFor(const std::string& file) const {
    // A name that is there at all is taken, whatever it is: the engine's check then says what is wrong.
    const std::string compressed = withExtension(file, ".opus");
    struct stat status;
    return ::lstat(compressed.c_str(), &status) == 0 ? compressed : file;
}

std::unique_ptr<MusicPlayback> WebPlatform::openMusic(std::unique_ptr<DataFile> file) {
    std::string bytes;
    if (!m_hasSound || file->readAll(bytes) != 0) {
        return nullptr;
    }
    return std::make_unique<WebMusic>(bytes);
}

void WebPlatform::callFrames(int milliseconds, bool (*frame)()) {
    m_frame = frame;
    m_frameTime = milliseconds;
    // Due at once, so the first refresh already runs a frame.
    m_nextFrameAt = emscripten_get_now();
    // Frame rate 0: the browser's own refresh (requestAnimationFrame). The loop simulates an endless one, so
    // the entry that called run() is left without returning.
    emscripten_set_main_loop_arg(onRefresh, this, 0, EM_TRUE);
}

void WebPlatform::onRefresh(void* userData) {
    WebPlatform& platform = platformOf(userData);
    const double now = emscripten_get_now();
    // A refresh a little early still runs the frame that is due, so that a display refreshing at 60 Hz
    // runs one frame every second refresh rather than sometimes every third.
    const double earlyBy = 4.0;
    if (now + earlyBy < platform.m_nextFrameAt) {
        return;
    }
    platform.m_nextFrameAt += platform.m_frameTime;
    if (platform.m_nextFrameAt < now) {
        platform.m_nextFrameAt = now + platform.m_frameTime;
    }
    platform.fitCanvas();
    if (!platform.m_frame()) {
        emscripten_cancel_main_loop();
        emscripten_run_script("if (Module.onLoopEnded) { Module.onLoopEnded(); }");
    }
}

void WebPlatform::setMuted(bool muted) {
    zn_audio_set_muted(muted ? 1 : 0);
}

} // namespace zn
