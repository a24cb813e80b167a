// The glyphs that the build bakes for the web platform are the desktop's own: for every glyph of every atlas
// the baked box and coverage equal what SFML reports and draws for the same font's bold glyph at the atlas's
// character size, pixel for pixel. The characters of the character drawCell come at the display's character
// size and twice it; the cells' repertoire, and the code points a game names, at the cell character size of
// each cell size baked and twice it. (SFML's font texture needs an OpenGL context, hence a window test.)
#include "GlyphRepertoire.h"
#include "platform/GlyphFit.h"
#include "platform/desktop/FontFace.h"
#include "platform/web/BakedFont.h"

#include "TempWorkDir.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const char* const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const unsigned int CHARACTER_SIZE = 24;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The baker's exit status for the options, its standard error in `errors`.
int runBaker(const TempWorkDir& dir, const std::string& options, std::string& errors) {
    const std::string command = std::string(ZENTHO_GLYPH_BAKER) + " " + options + " " + FONT + " " +
                                std::to_string(CHARACTER_SIZE) + " " + dir.path() + "/font.glyphs 2>" +
                                dir.path() + "/errors.txt";
    const int status = std::system(command.c_str());
    errors = readFile(dir.path() + "/errors.txt");
    return status;
}

// The font that the baker writes with the options.
zn::BakedFont bake(const TempWorkDir& dir, const std::string& options) {
    std::string errors;
    EXPECT_EQ(runBaker(dir, options, errors), 0) << errors;
    zn::BakedFont font;
    EXPECT_TRUE(zn::decodeBakedFont(readFile(dir.path() + "/font.glyphs"), font));
    return font;
}

zn::FontFace& desktopFace() {
    static const std::string bytes = readFile(FONT);
    static zn::FontFace face;
    if (face.metrics().advance == 0.0f) {
        EXPECT_TRUE(face.load(bytes));
    }
    return face;
}

// The uses and character sizes of the font's atlases, in order.
std::vector<std::pair<zn::GlyphAtlas::Use, unsigned int>> sizesOf(const zn::BakedFont& font) {
    std::vector<std::pair<zn::GlyphAtlas::Use, unsigned int>> sizes;
    for (const zn::GlyphAtlas& atlas : font.atlases) {
        sizes.emplace_back(atlas.use, atlas.characterSize);
    }
    return sizes;
}

std::vector<std::uint32_t> codePointsOf(const zn::GlyphAtlas& atlas) {
    std::vector<std::uint32_t> codePoints;
    for (const zn::BakedGlyph& glyph : atlas.glyphs) {
        codePoints.push_back(glyph.codePoint);
    }
    return codePoints;
}

// Every glyph of the atlas against SFML's bold glyph at its size: box, size in the texture, coverage.
void expectDesktopGlyphs(const zn::GlyphAtlas& atlas, sf::Font& font) {
    const unsigned int size = atlas.characterSize;
    for (const zn::BakedGlyph& baked : atlas.glyphs) {
        font.getGlyph(baked.codePoint, size, true);
    }
    const sf::Image texture = font.getTexture(size).copyToImage();
    for (const zn::BakedGlyph& baked : atlas.glyphs) {
        const sf::Glyph& desktop = font.getGlyph(baked.codePoint, size, true);
        const std::uint32_t codePoint = baked.codePoint;
        EXPECT_EQ(baked.left, desktop.bounds.left) << size << " " << codePoint;
        EXPECT_EQ(baked.top, desktop.bounds.top) << size << " " << codePoint;
        EXPECT_EQ(baked.width, desktop.bounds.width) << size << " " << codePoint;
        EXPECT_EQ(baked.height, desktop.bounds.height) << size << " " << codePoint;
        ASSERT_EQ(baked.textureWidth, desktop.textureRect.width) << size << " " << codePoint;
        ASSERT_EQ(baked.textureHeight, desktop.textureRect.height) << size << " " << codePoint;
        int differing = 0;
        for (int y = 0; y < baked.textureHeight; ++y) {
            for (int x = 0; x < baked.textureWidth; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>((baked.textureTop + y) * atlas.width + baked.textureLeft + x);
                const sf::Color pixel =
                    texture.getPixel(static_cast<unsigned int>(desktop.textureRect.left + x),
                                     static_cast<unsigned int>(desktop.textureRect.top + y));
                differing += atlas.coverage[at] != pixel.a ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << size << " U+" << std::hex << codePoint;
    }
}

} // namespace

TEST(BakedGlyphs, AreTheDesktopFontsBoldGlyphsPixelForPixel) {
    const TempWorkDir dir;
    const zn::BakedFont baked = bake(dir, "--cell 12.8x32");
    const zn::FontMetrics& metrics = desktopFace().metrics();
    const unsigned int cells = zn::cellCharacterSize(metrics, 12.8f, 32.0f);
    const unsigned int doubled = zn::cellCharacterSize(metrics, 25.6f, 64.0f);
    using Use = zn::GlyphAtlas::Use;
    const std::vector<std::pair<Use, unsigned int>> sizes = {{Use::TEXT, CHARACTER_SIZE},
                                                             {Use::TEXT, 2 * CHARACTER_SIZE},
                                                             {Use::CELLS, cells},
                                                             {Use::CELLS, doubled}};
    ASSERT_EQ(sizesOf(baked), sizes);
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(FONT));
    for (const zn::GlyphAtlas& atlas : baked.atlases) {
        expectDesktopGlyphs(atlas, font);
    }
}

// The measures that fit glyphs to cells are the desktop's; the characters of the character drawCell are
// printable ASCII, and the cells' atlases hold every code point of the repertoire that the font has: none
// left out, none added.
TEST(BakedGlyphs, HoldTheTextCharactersAndTheCellsRepertoireWithTheFontsMeasures) {
    const TempWorkDir dir;
    const zn::BakedFont baked = bake(dir, "--cell 12.8x32");
    const zn::FontMetrics& metrics = desktopFace().metrics();
    EXPECT_EQ(baked.metrics.ascent, metrics.ascent);
    EXPECT_EQ(baked.metrics.descent, metrics.descent);
    EXPECT_EQ(baked.metrics.advance, metrics.advance);
    std::vector<std::uint32_t> ascii;
    for (std::uint32_t codePoint = ' '; codePoint <= '~'; ++codePoint) {
        ascii.push_back(codePoint);
    }
    std::vector<std::uint32_t> repertoire;
    for (std::uint32_t codePoint : defaultRepertoire()) {
        if (desktopFace().hasGlyph(codePoint)) {
            repertoire.push_back(codePoint);
        }
    }
    // The shipped font draws nearly all of it, and every character the cells are meant for.
    EXPECT_GE(repertoire.size() + 5, defaultRepertoire().size());
    for (std::uint32_t codePoint : {0x2500u, 0x2502u, 0x250Cu, 0x256Cu, 0x2588u, 0x2591u, 0x00E9u, 0x00FFu,
                                    0x263Au, 0x2665u, 0x03C0u, 0xFFFDu}) {
        EXPECT_NE(std::find(repertoire.begin(), repertoire.end(), codePoint), repertoire.end()) << codePoint;
    }
    for (const zn::GlyphAtlas& atlas : baked.atlases) {
        EXPECT_EQ(codePointsOf(atlas), atlas.use == zn::GlyphAtlas::Use::TEXT ? ascii : repertoire)
            << atlas.characterSize;
    }
}

// A game's build names its cell sizes and more code points; those the font lacks are left out, and said.
TEST(BakedGlyphs, AGameNamesItsCellSizesAndMoreCodePoints) {
    const TempWorkDir dir;
    ASSERT_TRUE(desktopFace().hasGlyph(0x0100));
    ASSERT_FALSE(desktopFace().hasGlyph(0x1F600));
    std::string errors;
    ASSERT_EQ(runBaker(dir, "--cell 10x20 --cell 16x16 --code-points 0100-0103,1F600", errors), 0) << errors;
    EXPECT_NE(errors.find("no glyph for 1 of the code points named (U+1F600)"), std::string::npos) << errors;
    zn::BakedFont baked;
    ASSERT_TRUE(zn::decodeBakedFont(readFile(dir.path() + "/font.glyphs"), baked));
    const zn::FontMetrics& metrics = desktopFace().metrics();
    std::vector<unsigned int> cellSizes;
    for (const zn::GlyphAtlas& atlas : baked.atlases) {
        if (atlas.use == zn::GlyphAtlas::Use::CELLS) {
            cellSizes.push_back(atlas.characterSize);
            for (std::uint32_t codePoint = 0x0100; codePoint <= 0x0103; ++codePoint) {
                EXPECT_NE(atlas.find(codePoint), nullptr) << codePoint;
            }
            EXPECT_EQ(atlas.find(0x1F600), nullptr);
            EXPECT_NE(atlas.find(0x2500), nullptr);
        }
    }
    std::vector<unsigned int> expected;
    for (float side : {10.0f, 16.0f}) {
        for (float scale : {1.0f, 2.0f}) {
            expected.push_back(
                zn::cellCharacterSize(metrics, side * scale, (side == 10.0f ? 20.0f : 16.0f) * scale));
        }
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(cellSizes, expected);
}

// Smooth sampling at a glyph's edge reads the pixels around it: they are blank, as on the desktop.
TEST(BakedGlyphs, StandApartWithBlankPixelsAroundThem) {
    const TempWorkDir dir;
    const zn::BakedFont baked = bake(dir, "--cell 12.8x32");
    for (const zn::GlyphAtlas& atlas : baked.atlases) {
        for (const zn::BakedGlyph& glyph : atlas.glyphs) {
            if (glyph.textureWidth == 0) {
                continue;
            }
            for (int x = glyph.textureLeft - 1; x <= glyph.textureLeft + glyph.textureWidth; ++x) {
                for (int y : {glyph.textureTop - 1, glyph.textureTop + glyph.textureHeight}) {
                    EXPECT_EQ(atlas.coverage[static_cast<std::size_t>(y * atlas.width + x)], 0)
                        << glyph.codePoint;
                }
            }
            for (int y = glyph.textureTop - 1; y <= glyph.textureTop + glyph.textureHeight; ++y) {
                for (int x : {glyph.textureLeft - 1, glyph.textureLeft + glyph.textureWidth}) {
                    EXPECT_EQ(atlas.coverage[static_cast<std::size_t>(y * atlas.width + x)], 0)
                        << glyph.codePoint;
                }
            }
        }
    }
}

TEST(BakedGlyphs, AFontThatCannotBeReadIsRefused) {
    const TempWorkDir dir;
    const std::string command = std::string(ZENTHO_GLYPH_BAKER) + " " + dir.path() + "/missing.ttf 24 " +
                                dir.path() + "/font.glyphs 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::ifstream(dir.path() + "/font.glyphs").is_open());
}

// Options that ask for nothing the baker can make are refused, with the reason, and no file is written.
TEST(BakedGlyphs, OptionsThatCannotBeBakedAreRefused) {
    const std::pair<const char*, const char*> refused[] = {
        {"--cell 0x5", "is not a cell size"},
        {"--cell 12.8", "is not a cell size"},
        {"--cell 12x32x4", "is not a cell size"},
        {"--cell 2000x32", "is not a cell size"},
        {"--code-points zz", "\"zz\" is not a code point"},
        {"--code-points 2193-2190", "runs from high to low"},
        {"--frob 1", "unknown option --frob"},
        {"--cell", "is not a cell size"},
        {"--cell 40x100 --code-points 0-10FFFF", "do not fit in an atlas"},
    };
    for (const auto& [options, says] : refused) {
        const TempWorkDir dir;
        std::string errors;
        EXPECT_NE(runBaker(dir, options, errors), 0) << options;
        EXPECT_NE(errors.find(says), std::string::npos) << options << ": " << errors;
        EXPECT_FALSE(std::ifstream(dir.path() + "/font.glyphs").is_open()) << options;
    }
}
