// Paints the game's icon from a creature's sprite: the first frame of the sprite file, character by
// character in the sprite's colour on black, with the game's font and the game's cell shape (a cell 2.5
// times higher than wide), centred in a square picture, which it writes as a PNG file:
//
//     zentho_icon SPRITE_FILE FONT_FILE SIZE OUTPUT_PNG
//
// Exit status 0 once the picture is written; 1, with the reason on standard error, otherwise.
#include <zn/Color.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <SFML/Graphics/Image.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The game's cell is 12.8 pixels wide and 32 high.
const float CELL_WIDTH_PER_HEIGHT = 12.8f / 32.0f;
// The part of the picture's side left black at each edge.
const float MARGIN = 1.0f / 16.0f;
const int SMALLEST_SIZE = 16;
const int LARGEST_SIZE = 1024;

// Where the frame's cells fall in the picture, and the size of its characters.
struct Layout {
    float left;
    float top;
    float cellWidth;
    float cellHeight;
    unsigned int characterSize;
};

// The largest cells of the game's shape that fit the frame inside the margins, centred; the characters sized
// to the cells as the game sizes them, twice the whole part of the cell's smaller side.
Layout layoutOf(const zn::Frame& frame, int size) {
    const float room = static_cast<float>(size) * (1.0f - 2.0f * MARGIN);
    const float cellHeight = std::min(room / static_cast<float>(frame.getHeight()),
                                      room / (static_cast<float>(frame.getWidth()) * CELL_WIDTH_PER_HEIGHT));
    const float cellWidth = cellHeight * CELL_WIDTH_PER_HEIGHT;
    const float left = (static_cast<float>(size) - cellWidth * static_cast<float>(frame.getWidth())) / 2.0f;
    const float top = (static_cast<float>(size) - cellHeight * static_cast<float>(frame.getHeight())) / 2.0f;
    const unsigned int characterSize = 2 * static_cast<unsigned int>(std::min(cellWidth, cellHeight));
    return {left, top, cellWidth, cellHeight, characterSize};
}

// Lays `colour` over the pixel as far as the coverage (0 to 255) reaches; pixels outside are left out.
void blend(sf::Image& picture, int x, int y, sf::Color colour, unsigned char coverage) {
    if (x < 0 || y < 0 || x >= static_cast<int>(picture.getSize().x) ||
        y >= static_cast<int>(picture.getSize().y)) {
        return;
    }
    const sf::Color under = picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
    const auto mix = [coverage](sf::Uint8 over, sf::Uint8 base) {
        return static_cast<sf::Uint8>((over * coverage + base * (255 - coverage)) / 255);
    };
    picture.setPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y),
                     sf::Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)));
}

// Draws single characters of a TrueType font, emboldened as the game's characters are.
class GlyphPainter {
public:
    GlyphPainter(const char* fontFile, unsigned int characterSize) : m_characterSize(characterSize) {
        m_ready = FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, fontFile, 0, &m_face) == 0 &&
                  FT_Set_Pixel_Sizes(m_face, 0, characterSize) == 0;
    }
    ~GlyphPainter() {
        if (m_face != nullptr) {
            FT_Done_Face(m_face);
        }
        if (m_library != nullptr) {
            FT_Done_FreeType(m_library);
        }
    }
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    bool isReady() const { return m_ready; }

    // Draws the character with its text origin at (x, y), the top-left corner of its cell: the baseline
    // lies one character size below, as the game's text has it.
    void paint(sf::Image& picture, char ch, float x, float y, sf::Color colour) const {
        if (FT_Load_Char(m_face, static_cast<unsigned char>(ch), FT_LOAD_TARGET_NORMAL) != 0) {
            return;
        }
        const FT_GlyphSlot glyph = m_face->glyph;
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The game's bold adds one pixel of weight at its character size of 24; this keeps that share.
            FT_Outline_Embolden(&glyph->outline, static_cast<FT_Pos>(64 * m_characterSize / 24));
        }
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return;
        }
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(std::lround(x)) + glyph->bitmap_left;
        const int top =
            static_cast<int>(std::lround(y)) + static_cast<int>(m_characterSize) - glyph->bitmap_top;
        for (unsigned int row = 0; row < bitmap.rows; ++row) {
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                blend(picture, left + static_cast<int>(column), top + static_cast<int>(row), colour,
                      bitmap.buffer[row * bitmap.pitch + column]);
            }
        }
    }

private:
    unsigned int m_characterSize;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    bool m_ready = false;
};

int fail(const char* what, const char* name) {
    std::fprintf(stderr, "zentho_icon: %s %s\n", what, name);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: zentho_icon SPRITE_FILE FONT_FILE SIZE OUTPUT_PNG\n");
        return 1;
    }
    const int size = std::atoi(argv[3]);
    if (size < SMALLEST_SIZE || size > LARGEST_SIZE) {
        return fail("the size must be from 16 to 1024 pixels, not", argv[3]);
    }
    const std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(argv[1], "icon"));
    if (!sprite || sprite->getFrameCount() == 0) {
        return fail("cannot read the sprite file", argv[1]);
    }
    const zn::Frame& frame = sprite->getFrame(0);
    const Layout layout = layoutOf(frame, size);
    const GlyphPainter painter(argv[2], layout.characterSize);
    if (!painter.isReady()) {
        return fail("cannot load the font", argv[2]);
    }
    const zn::DrawingColor drawing =
        zn::drawingColorOf(zn::isNamedColor(sprite->getColor()) ? sprite->getColor() : zn::Color::WHITE);
    const sf::Color colour(drawing.red, drawing.green, drawing.blue, drawing.alpha);
    sf::Image picture;
    picture.create(static_cast<unsigned int>(size), static_cast<unsigned int>(size), sf::Color::Black);
    for (int row = 0; row < frame.getHeight(); ++row) {
        for (int column = 0; column < frame.getWidth(); ++column) {
            const char ch = frame.getText()[static_cast<std::size_t>(row * frame.getWidth() + column)];
            if (ch != ' ') {
                painter.paint(picture, ch, layout.left + layout.cellWidth * static_cast<float>(column),
                              layout.top + layout.cellHeight * static_cast<float>(row), colour);
            }
        }
    }
    if (!picture.saveToFile(argv[4])) {
        return fail("cannot write", argv[4]);
    }
    return 0;
}
