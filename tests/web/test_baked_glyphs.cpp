// The glyphs that the build bakes for the web platform are the desktop's own: for every printable character
// the baked box and coverage equal what SFML reports and draws for the same font's bold glyph at the
// display's character size, pixel for pixel. (SFML's font texture needs an OpenGL context, hence a window
// test.)
#include "platform/web/GlyphAtlas.h"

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

// The atlas that the baker writes for the font.
zn::GlyphAtlas bake(const TempWorkDir& dir, unsigned int characterSize) {
    const std::string file = dir.path() + "/font.glyphs";
    const std::string command =
        std::string(ZENTHO_GLYPH_BAKER) + " " + FONT + " " + std::to_string(characterSize) + " " + file;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    zn::GlyphAtlas atlas;
    EXPECT_TRUE(zn::decodeGlyphAtlas(readFile(file), atlas));
    return atlas;
}

} // namespace

TEST(BakedGlyphs, AreTheDesktopFontsBoldGlyphsPixelForPixel) {
    const TempWorkDir dir;
    const zn::GlyphAtlas atlas = bake(dir, CHARACTER_SIZE);
    ASSERT_EQ(atlas.characterSize, CHARACTER_SIZE);
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(FONT));
    for (char ch = ' '; ch <= '~'; ++ch) {
        font.getGlyph(static_cast<sf::Uint32>(ch), CHARACTER_SIZE, true);
    }
    const sf::Image texture = font.getTexture(CHARACTER_SIZE).copyToImage();
    for (char ch = ' '; ch <= '~'; ++ch) {
        const sf::Glyph& desktop = font.getGlyph(static_cast<sf::Uint32>(ch), CHARACTER_SIZE, true);
        const zn::BakedGlyph* baked = atlas.find(static_cast<std::uint32_t>(ch));
        ASSERT_NE(baked, nullptr) << ch;
        EXPECT_EQ(baked->left, desktop.bounds.left) << ch;
        EXPECT_EQ(baked->top, desktop.bounds.top) << ch;
        EXPECT_EQ(baked->width, desktop.bounds.width) << ch;
        EXPECT_EQ(baked->height, desktop.bounds.height) << ch;
        ASSERT_EQ(baked->textureWidth, desktop.textureRect.width) << ch;
        ASSERT_EQ(baked->textureHeight, desktop.textureRect.height) << ch;
        int differing = 0;
        for (int y = 0; y < baked->textureHeight; ++y) {
            for (int x = 0; x < baked->textureWidth; ++x) {
                const std::size_t at =
                    static_cast<std::size_t>((baked->textureTop + y) * atlas.width + baked->textureLeft + x);
                const sf::Color pixel =
                    texture.getPixel(static_cast<unsigned int>(desktop.textureRect.left + x),
                                     static_cast<unsigned int>(desktop.textureRect.top + y));
                differing += atlas.coverage[at] != pixel.a ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "'" << ch << "'";
    }
}

// Smooth sampling at a glyph's edge reads the pixels around it: they are blank, as on the desktop.
TEST(BakedGlyphs, StandApartWithBlankPixelsAroundThem) {
    const TempWorkDir dir;
    const zn::GlyphAtlas atlas = bake(dir, CHARACTER_SIZE);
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

TEST(BakedGlyphs, AFontThatCannotBeReadIsRefused) {
    const TempWorkDir dir;
    const std::string command = std::string(ZENTHO_GLYPH_BAKER) + " " + dir.path() + "/missing.ttf 24 " +
                                dir.path() + "/font.glyphs 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::ifstream(dir.path() + "/font.glyphs").is_open());
}
