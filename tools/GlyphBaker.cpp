// Bakes the bold glyphs of a TrueType font into a baked font file (see engine/platform/web/BakedFont.h), for
// a platform that draws text without a font rasterizer of its own:
//
//     zentho_glyphs [--cell WIDTHxHEIGHT]... [--code-points LIST]... FONT_FILE CHARACTER_SIZE OUTPUT_FILE
//
// The printable ASCII characters are baked at CHARACTER_SIZE and twice it, for the character drawCell; for
// each cell size given (in pixels, fractions allowed: 12.8x32), the default repertoire (tools/
// GlyphRepertoire.h) and the code points of every LIST (hexadecimal, ranges allowed: "2190-21FF,263A") are
// baked at the cell character size of the glyph-fit rule for that cell and for one twice its size.
// Every glyph is rendered exactly as the desktop's text drawing renders a bold glyph: hinted by FreeType's
// auto-hinter, its outline made one pixel bolder, rasterized with anti-aliasing; its box is the glyph's
// metrics before the emboldening. So a page draws the same pixels as the window.
// Exit status 0 once the file is written; 1, with the reason on standard error, otherwise. The code points of
// the LISTs that the font has no glyph for are left out, with a note on standard error: a page draws U+FFFD.
#include "GlyphRepertoire.h"
#include "platform/GlyphFit.h"
#include "platform/desktop/FontFace.h"
#include "platform/web/BakedFont.h"
#include "zn/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const std::uint32_t FIRST_CHARACTER = 32;
const std::uint32_t LAST_CHARACTER = 126;
// How much bolder a bold glyph's outline is made, in FreeType's 1/64 pixel: one pixel.
const FT_Pos BOLD_WEIGHT = 1 << 6;
// The atlases' widths; rows of glyphs are added below as they are needed. The characters of the character
// drawCell keep the width they have always had, so that their picture is the same to the last texel.
const int TEXT_ATLAS_WIDTH = 256;
const int CELLS_ATLAS_WIDTH = 1024;
// The blank pixels kept around each glyph, so that smooth sampling never reaches a neighbour.
const int PADDING = 1;
const int SMALLEST_SIZE = 4;
const int LARGEST_SIZE = 256;
// The largest cell side a game may ask glyphs for, in pixels.
const float LARGEST_CELL = 1024.0f;

float fromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// Places glyphs left to right in rows, each row as high as its highest glyph.
class ShelfPacker {
public:
    explicit ShelfPacker(int width) : m_width(width) {}

    // The top-left corner of a free rectangle of the size, padding included; false when it is wider than
    // the atlas.
    bool place(int width, int height, int& left, int& top) {
        if (width > m_width) {
            return false;
        }
        if (m_x + width > m_width) {
            m_y += m_rowHeight;
            m_x = 0;
            m_rowHeight = 0;
        }
        left = m_x;
        top = m_y;
        m_x += width;
        m_rowHeight = std::max(m_rowHeight, height);
        return true;
    }
    int usedHeight() const { return m_y + m_rowHeight; }

private:
    int m_width;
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
    explicit Baker(const char* fontFile) {
        std::ifstream in(fontFile, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_ready = FT_Init_FreeType(&m_library) == 0 && FT_New_Face(m_library, fontFile, 0, &m_face) == 0 &&
                  FT_Select_Charmap(m_face, FT_ENCODING_UNICODE) == 0 && m_desktopFace.load(m_bytes);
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
    // The font's measures per pixel of character size, and whether it has a glyph of its own for a code
    // point, as the desktop reads them.
    const zn::FontMetrics& metrics() const { return m_desktopFace.metrics(); }
    bool hasGlyph(std::uint32_t codePoint) const { return m_desktopFace.hasGlyph(codePoint); }

    bool setSize(unsigned int characterSize) { return FT_Set_Pixel_Sizes(m_face, 0, characterSize) == 0; }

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

    std::string m_bytes;
    zn::FontFace m_desktopFace;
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

// Renders each code point's glyph and packs it; false, with the reason on standard error, when one cannot be
// rendered or they do not fit in the largest atlas.
bool renderAll(Baker& baker, const std::vector<std::uint32_t>& codePoints, ShelfPacker& packer,
               std::vector<RenderedGlyph>& rendered) {
    for (std::uint32_t codePoint : codePoints) {
        RenderedGlyph glyph;
        if (!baker.render(codePoint, glyph)) {
            std::fprintf(stderr, "zentho_glyphs: the glyph of U+%04X cannot be rendered\n", codePoint);
            return false;
        }
        if (glyph.glyph.textureWidth > 0 && glyph.glyph.textureHeight > 0) {
            if (!packer.place(glyph.glyph.textureWidth + 2 * PADDING, glyph.glyph.textureHeight + 2 * PADDING,
                              glyph.glyph.textureLeft, glyph.glyph.textureTop)) {
                std::fprintf(stderr, "zentho_glyphs: the glyph of U+%04X is too wide for an atlas\n",
                             codePoint);
                return false;
            }
            glyph.glyph.textureLeft += PADDING;
            glyph.glyph.textureTop += PADDING;
        } else {
            glyph.glyph.textureWidth = 0;
            glyph.glyph.textureHeight = 0;
        }
        rendered.push_back(glyph);
    }
    if (packer.usedHeight() > zn::GlyphAtlas::MAX_SIDE) {
        std::fprintf(stderr,
                     "zentho_glyphs: %zu glyphs do not fit in an atlas of %d pixels a side; name fewer\n",
                     codePoints.size(), zn::GlyphAtlas::MAX_SIDE);
        return false;
    }
    return true;
}

// The atlas of the code points' glyphs at the character size.
bool bakeAtlas(Baker& baker, zn::GlyphAtlas::Use use, unsigned int characterSize,
               const std::vector<std::uint32_t>& codePoints, zn::GlyphAtlas& atlas) {
    const int width = use == zn::GlyphAtlas::Use::TEXT ? TEXT_ATLAS_WIDTH : CELLS_ATLAS_WIDTH;
    ShelfPacker packer(width);
    std::vector<RenderedGlyph> rendered;
    if (!baker.setSize(characterSize) || !renderAll(baker, codePoints, packer, rendered)) {
        return false;
    }
    atlas.use = use;
    atlas.characterSize = characterSize;
    atlas.width = width;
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

// What the command line asks for.
struct Request {
    const char* fontFile = nullptr;
    unsigned int characterSize = 0;
    const char* outputFile = nullptr;
    std::vector<std::pair<float, float>> cells;
    std::vector<std::uint32_t> codePoints = defaultRepertoire();
    std::vector<std::uint32_t> named;
};

bool parseCell(const char* text, std::pair<float, float>& cell) {
    char* end = nullptr;
    cell.first = std::strtof(text, &end);
    if (end == text || *end != 'x') {
        return false;
    }
    const char* height = end + 1;
    cell.second = std::strtof(height, &end);
    const auto fits = [](float side) { return side >= 1.0f && side <= LARGEST_CELL; };
    return end != height && *end == '\0' && fits(cell.first) && fits(cell.second);
}

bool parseOption(const char* option, const char* value, Request& request) {
    if (std::strcmp(option, "--cell") == 0) {
        std::pair<float, float> cell;
        if (!parseCell(value, cell)) {
            std::fprintf(stderr,
                         "zentho_glyphs: \"%s\" is not a cell size WIDTHxHEIGHT of 1 to %.0f pixels\n", value,
                         static_cast<double>(LARGEST_CELL));
            return false;
        }
        request.cells.push_back(cell);
        return true;
    }
    if (std::strcmp(option, "--code-points") == 0) {
        std::string failure;
        if (!addCodePoints(value, request.named, failure)) {
            std::fprintf(stderr, "zentho_glyphs: %s\n", failure.c_str());
            return false;
        }
        return true;
    }
    std::fprintf(stderr, "zentho_glyphs: unknown option %s\n", option);
    return false;
}

bool parse(int argc, char** argv, Request& request) {
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        if (!parseOption(argv[at], argv[at + 1], request)) {
            return false;
        }
    }
    if (argc - at != 3) {
        std::fprintf(stderr, "usage: zentho_glyphs [--cell WIDTHxHEIGHT]... [--code-points LIST]... "
                             "FONT_FILE CHARACTER_SIZE OUTPUT_FILE\n");
        return false;
    }
    request.fontFile = argv[at];
    const int characterSize = std::atoi(argv[at + 1]);
    request.outputFile = argv[at + 2];
    if (characterSize < SMALLEST_SIZE || characterSize > LARGEST_SIZE / 2) {
        std::fprintf(stderr, "zentho_glyphs: the character size must be %d to %d\n", SMALLEST_SIZE,
                     LARGEST_SIZE / 2);
        return false;
    }
    request.characterSize = static_cast<unsigned int>(characterSize);
    return true;
}

// Tells on standard error which of the code points a game named the font has no glyph for: how many, and
// the first few.
void noteMissing(const std::vector<std::uint32_t>& missing) {
    if (missing.empty()) {
        return;
    }
    const std::size_t shown = std::min<std::size_t>(missing.size(), 8);
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%sU+%04X", i == 0 ? "" : ", ", missing[i]);
        list += name;
    }
    std::fprintf(stderr,
                 "zentho_glyphs: the font has no glyph for %zu of the code points named (%s%s); a page "
                 "draws U+FFFD for them\n",
                 missing.size(), list.c_str(), shown < missing.size() ? ", ..." : "");
}

// The code points of the cells' atlases: the repertoire's that the font has, and every one a game named that
// it has.
std::vector<std::uint32_t> cellCodePoints(const Baker& baker, const Request& request) {
    std::vector<std::uint32_t> codePoints;
    for (std::uint32_t codePoint : request.codePoints) {
        if (baker.hasGlyph(codePoint)) {
            codePoints.push_back(codePoint);
        }
    }
    std::vector<std::uint32_t> missing;
    for (std::uint32_t codePoint : request.named) {
        if (!baker.hasGlyph(codePoint)) {
            missing.push_back(codePoint);
        } else if (!std::binary_search(codePoints.begin(), codePoints.end(), codePoint)) {
            codePoints.insert(std::upper_bound(codePoints.begin(), codePoints.end(), codePoint), codePoint);
        }
    }
    noteMissing(missing);
    return codePoints;
}

bool bake(const Request& request, zn::BakedFont& font) {
    Baker baker(request.fontFile);
    if (!baker.isReady()) {
        std::fprintf(stderr, "zentho_glyphs: cannot read the font %s\n", request.fontFile);
        return false;
    }
    font.metrics = baker.metrics();
    std::vector<std::uint32_t> ascii;
    for (std::uint32_t codePoint = FIRST_CHARACTER; codePoint <= LAST_CHARACTER; ++codePoint) {
        if (!baker.hasGlyph(codePoint)) {
            std::fprintf(stderr, "zentho_glyphs: the font has no glyph for %u\n", codePoint);
            return false;
        }
        ascii.push_back(codePoint);
    }
    std::set<unsigned int> cellSizes;
    for (const std::pair<float, float>& cell : request.cells) {
        for (float scale : {1.0f, 2.0f}) {
            cellSizes.insert(zn::cellCharacterSize(font.metrics, cell.first * scale, cell.second * scale));
        }
    }
    if (cellSizes.size() + 2 > static_cast<std::size_t>(zn::BakedFont::MAX_ATLASES)) {
        std::fprintf(stderr, "zentho_glyphs: at most %d cell sizes can be baked\n",
                     (zn::BakedFont::MAX_ATLASES - 2) / 2);
        return false;
    }
    for (unsigned int size : {request.characterSize, 2 * request.characterSize}) {
        font.atlases.emplace_back();
        if (!bakeAtlas(baker, zn::GlyphAtlas::Use::TEXT, size, ascii, font.atlases.back())) {
            return false;
        }
    }
    // A page draws U+FFFD for every code point its cells' glyphs lack.
    if (!baker.hasGlyph(zn::REPLACEMENT_CHARACTER)) {
        std::fprintf(stderr, "zentho_glyphs: the font has no glyph for U+FFFD, which stands for every code "
                             "point it lacks\n");
        return false;
    }
    const std::vector<std::uint32_t> codePoints = cellCodePoints(baker, request);
    for (unsigned int size : cellSizes) {
        font.atlases.emplace_back();
        if (size > static_cast<unsigned int>(LARGEST_SIZE) ||
            !bakeAtlas(baker, zn::GlyphAtlas::Use::CELLS, size, codePoints, font.atlases.back())) {
            std::fprintf(stderr, "zentho_glyphs: the glyphs at size %u cannot be baked\n", size);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    if (!parse(argc, argv, request)) {
        return 1;
    }
    zn::BakedFont font;
    if (!bake(request, font)) {
        return 1;
    }
    const std::string bytes = zn::encodeBakedFont(font);
    std::ofstream out(request.outputFile, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
        std::fprintf(stderr, "zentho_glyphs: cannot write %s\n", request.outputFile);
        return 1;
    }
    return 0;
}
