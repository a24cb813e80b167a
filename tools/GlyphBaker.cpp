// Bakes the bold glyphs of a TrueType font at one character size into a glyph atlas file (see
// engine/platform/web/GlyphAtlas.h), for a platform that draws text without a font rasterizer of its own:
//
//     zentho_glyphs FONT_FILE CHARACTER_SIZE OUTPUT_FILE
//
// Each printable ASCII character is rendered exactly as the desktop's text drawing renders a bold glyph:
// hinted by FreeType's auto-hinter, its outline made one pixel bolder, rasterized with anti-aliasing; its
// box is the glyph's metrics before the emboldening. So a page draws the same pixels as the window.
// Exit status 0 once the file is written; 1, with the reason on standard error, otherwise.
#include "platform/web/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

const std::uint32_t FIRST_CHARACTER = 32;
const std::uint32_t LAST_CHARACTER = 126;
// How much bolder a bold glyph's outline is made, in FreeType's 1/64 pixel: one pixel.
const FT_Pos BOLD_WEIGHT = 1 << 6;
// The atlas's width; rows of glyphs are added below as they are needed.
const int ATLAS_WIDTH = 256;
// The blank pixels kept around each glyph, so that smooth sampling never reaches a neighbour.
const int PADDING = 1;
const int SMALLEST_SIZE = 4;
const int LARGEST_SIZE = 256;

float fromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// Places glyphs left to right in rows, each row as high as its highest glyph.
class ShelfPacker {
public:
    // The top-left corner of a free rectangle of the size, padding included.
    void place(int width, int height, int& left, int& top) {
        if (m_x + width > ATLAS_WIDTH) {
            m_y += m_rowHeight;
            m_x = 0;
            m_rowHeight = 0;
        }
        left = m_x;
        top = m_y;
        m_x += width;
        m_rowHeight = std::max(m_rowHeight, height);
    }
    int usedHeight() const { return m_y + m_rowHeight; }

private:
    // The opaque square for solid fills takes the first corner.
    int m_x = 2 * PADDING + 2;
    int m_y = 0;
    int m_rowHeight = 2 * PADDING + 2;
};

struct RenderedGlyph {
    zn::BakedGlyph glyph;
    std::vector<std::uint8_t> coverage;
};

class Baker {
public:
    Baker(const char* fontFile, unsigned int characterSize) {
        m_ready = FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, fontFile, 0, &m_face) == 0 &&
                  FT_Select_Charmap(m_face, FT_ENCODING_UNICODE) == 0 &&
                  FT_Set_Pixel_Sizes(m_face, 0, characterSize) == 0;
    }
    ~Baker() {
        if (m_face != nullptr) {
            FT_Done_Face(m_face);
        }
        if (m_library != nullptr) {
            FT_Done_FreeType(m_library);
        }
    }
    Baker(const Baker&) = delete;
    Baker& operator=(const Baker&) = delete;

    bool isReady() const { return m_ready; }

    // The character's bold glyph: its box from the metrics, its coverage from the emboldened outline.
    bool render(std::uint32_t codePoint, RenderedGlyph& rendered) {
        if (FT_Load_Char(m_face, codePoint, FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0) {
            return false;
        }
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
            return false;
        }
        if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, BOLD_WEIGHT);
        }
        const bool rasterized = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        if (rasterized) {
            describe(codePoint, reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap, rendered);
        }
        FT_Done_Glyph(glyph);
        return rasterized;
    }

private:
    void describe(std::uint32_t codePoint, const FT_Bitmap& bitmap, RenderedGlyph& rendered) const {
        const FT_Glyph_Metrics& metrics = m_face->glyph->metrics;
        rendered.glyph.codePoint = codePoint;
        rendered.glyph.left = fromFixed(metrics.horiBearingX);
        rendered.glyph.top = -fromFixed(metrics.horiBearingY);
        rendered.glyph.width = fromFixed(metrics.width);
        rendered.glyph.height = fromFixed(metrics.height);
        rendered.glyph.textureWidth = static_cast<int>(bitmap.width);
        rendered.glyph.textureHeight = static_cast<int>(bitmap.rows);
        rendered.coverage.clear();
        for (unsigned int row = 0; row < bitmap.rows; ++row) {
            const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            rendered.coverage.insert(rendered.coverage.end(), line, line + bitmap.width);
        }
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    bool m_ready = false;
};

void copyInto(zn::GlyphAtlas& atlas, const RenderedGlyph& rendered) {
    const zn::BakedGlyph& glyph = rendered.glyph;
    for (int row = 0; row < glyph.textureHeight; ++row) {
        for (int column = 0; column < glyph.textureWidth; ++column) {
            atlas.coverage[static_cast<std::size_t>((glyph.textureTop + row) * atlas.width +
                                                    glyph.textureLeft + column)] =
                rendered.coverage[static_cast<std::size_t>(row * glyph.textureWidth + column)];
        }
    }
}

bool bake(const char* fontFile, unsigned int characterSize, zn::GlyphAtlas& atlas) {
    Baker baker(fontFile, characterSize);
    if (!baker.isReady()) {
        std::fprintf(stderr, "zentho_glyphs: cannot read the font %s\n", fontFile);
        return false;
    }
    std::vector<RenderedGlyph> rendered;
    ShelfPacker packer;
    for (std::uint32_t codePoint = FIRST_CHARACTER; codePoint <= LAST_CHARACTER; ++codePoint) {
        RenderedGlyph glyph;
        if (!baker.render(codePoint, glyph)) {
            std::fprintf(stderr, "zentho_glyphs: the font has no glyph for %u\n", codePoint);
            return false;
        }
        if (glyph.glyph.textureWidth > 0 && glyph.glyph.textureHeight > 0) {
            packer.place(glyph.glyph.textureWidth + 2 * PADDING, glyph.glyph.textureHeight + 2 * PADDING,
                         glyph.glyph.textureLeft, glyph.glyph.textureTop);
            glyph.glyph.textureLeft += PADDING;
            glyph.glyph.textureTop += PADDING;
        } else {
            glyph.glyph.textureWidth = 0;
            glyph.glyph.textureHeight = 0;
        }
        rendered.push_back(glyph);
    }
    atlas.characterSize = characterSize;
    atlas.width = ATLAS_WIDTH;
    atlas.height = packer.usedHeight();
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width * atlas.height), 0);
    for (int row = PADDING; row < PADDING + 2; ++row) {
        for (int column = PADDING; column < PADDING + 2; ++column) {
            atlas.coverage[static_cast<std::size_t>(row * atlas.width + column)] = 255;
        }
    }
    for (const RenderedGlyph& glyph : rendered) {
        atlas.glyphs.push_back(glyph.glyph);
        copyInto(atlas, glyph);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zentho_glyphs FONT_FILE CHARACTER_SIZE OUTPUT_FILE\n");
        return 1;
    }
    const int characterSize = std::atoi(argv[2]);
    if (characterSize < SMALLEST_SIZE || characterSize > LARGEST_SIZE) {
        std::fprintf(stderr, "zentho_glyphs: the character size must be %d to %d\n", SMALLEST_SIZE,
                     LARGEST_SIZE);
        return 1;
    }
    zn::GlyphAtlas atlas;
    if (!bake(argv[1], static_cast<unsigned int>(characterSize), atlas)) {
        return 1;
    }
    const std::string bytes = zn::encodeGlyphAtlas(atlas);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        std::fprintf(stderr, "zentho_glyphs: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
