/*
 * Checks that tilesets load from PNG images, alone as a code page 437 grid or with a mapping of
 * code points to tiles, and that bad input is refused. The tests write small generated images into
 * a temporary directory, load them by bare file name, and query size, pixels and tile lookup.
 * Failures are judged twice: by the return value of -1 and by the text of the log, which is why
 * the fixture starts a fresh log before a test. The last test goes through the display manager, a
 * shared instance, and so gives its tileset back at the end.
 */
#include "LogFile.h"
#include "TempWorkDir.h"
#include "TilesetPicture.h"

#include <zn/DisplayManager.h>
#include <zn/LogManager.h>
#include <zn/Tileset.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using zn::TileColors;
using zn::Tileset;

// The directory is a member, so it is made before SetUp and destroyed after TearDown has stopped
// the log.
class TilesetFile : public ::testing::Test {
protected:
    void SetUp() override { startFreshLog(); }
    void TearDown() override { zn::LogManager::instance().stop(); }

    TempWorkDir m_dir;
};

TEST_F(TilesetFile, ACodePage437GridFindsEachCodePointsTile) {
    // The picture is a grid of 16 x 16 tiles, here 8 x 12 pixels apiece, so the image is 128 x 192
    // pixels and the loader must work the tile size out from that.
    m_dir.writeFile("tiles.png", tilesetPng(TilePattern::WHITE_ON_TRANSPARENT, 8, 12));
    Tileset tiles;
    ASSERT_EQ(tiles.loadCp437("tiles.png", TileColors::TINTED), 0) << readLogFile();
    EXPECT_EQ(tiles.tileWidth(), 8);
    EXPECT_EQ(tiles.tileHeight(), 12);
    EXPECT_EQ(tiles.tileCount(), 256);
    // The expected tile is the character's code page 437 number, including the pictures at control
    // codes (U+263A at 1, U+2302 at 127). The euro sign and the emoji are not in that page, so
    // they fall back to the tile of '?'.
    const std::pair<char32_t, int> cases[] = {{U'A', 65},       {U' ', 32},          {U'\u263A', 1},
                                              {U'\u2302', 127}, {U'\u2500', 0xC4},   {U'\u00A0', 255},
                                              {U'\u20AC', '?'}, {U'\U0001F600', '?'}};
    for (const auto& [codePoint, tile] : cases) {
        EXPECT_EQ(tiles.tileOf(codePoint), tile) << static_cast<unsigned long>(codePoint);
    }
    EXPECT_TRUE(holdsNoFailure(readLogFile()));
}

TEST_F(TilesetFile, TintedTilesHoldTheirCoverageAsTheAlphaOfWhite) {
    struct Case {
        TilePattern pattern;
        TileColors colors;
    };
    for (const Case& c : {Case{TilePattern::WHITE_ON_TRANSPARENT, TileColors::TINTED},
                          Case{TilePattern::WHITE_ON_BLACK, TileColors::TINTED},
                          Case{TilePattern::COLOURED, TileColors::KEPT}}) {
        // The same file name is rewritten for each case, and a new Tileset reads it, so nothing
        // carries over from the case before.
        m_dir.writeFile("tiles.png", tilesetPng(c.pattern, 4, 4));
        Tileset tiles;
        ASSERT_EQ(tiles.loadCp437("tiles.png", c.colors), 0) << readLogFile();
        const std::vector<std::uint8_t> source = tilesetPixels(c.pattern, 4, 4);
        ASSERT_EQ(tiles.pixels().size(), source.size());
        // Pixels are four bytes, red, green, blue, alpha, so the index moves by 4 and at / 4 is
        // the pixel's number in a failure message.
        for (std::size_t at = 0; at < source.size(); at += 4) {
            if (c.colors == TileColors::KEPT) {
                // Kept colours must come through unchanged in all four channels, alpha included.
                ASSERT_EQ(std::vector<std::uint8_t>(&tiles.pixels()[at], &tiles.pixels()[at] + 4),
                          std::vector<std::uint8_t>(&source[at], &source[at] + 4));
                continue;
            }
            // Both patterns cover by the same amount: the alpha of one, the grey of the other.
            const std::uint8_t coverage =
                c.pattern == TilePattern::WHITE_ON_TRANSPARENT ? source[at + 3] : source[at];
            ASSERT_EQ(tiles.pixels()[at], 255);
            ASSERT_EQ(tiles.pixels()[at + 3], coverage) << "pixel " << at / 4;
        }
    }
}

TEST_F(TilesetFile, AMapFileNamesTheTilesSizeAndEachCodePointsTile) {
    m_dir.writeFile("tiles.png", tilesetPng(TilePattern::COLOURED, 6, 10));
    // The text mixes CRLF and LF line ends, a comment and a blank line, all of which must be
    // accepted. It also maps U+0041 twice, to 3 and then 5.
    m_dir.writeFile("tiles.map", "# a map\r\ntiles 12 20\r\n\r\nU+0041 3\nU+2665 0\nU+FFFD 63\nU+0041 5\n");
    Tileset tiles;
    ASSERT_EQ(tiles.loadMapped("tiles.png", "tiles.map", TileColors::KEPT), 0) << readLogFile();
    EXPECT_EQ(tiles.tileWidth(), 12);
    // The image is 16 x 6 = 96 pixels wide and 16 x 10 = 160 high. Tiles of 12 x 20 cut it into 96
    // / 12 = 8 columns and 160 / 20 = 8 rows, so 64 tiles with 63 as the last index.
    EXPECT_EQ(tiles.columns(), 8);
    EXPECT_EQ(tiles.tileCount(), 64);
    EXPECT_EQ(tiles.tileOf(U'A'), 5) << "the later mapping wins";
    EXPECT_EQ(tiles.tileOf(U'\u2665'), 0);
    EXPECT_EQ(tiles.tileOf(U'B'), 63) << "without '?', U+FFFD's tile";
}

TEST_F(TilesetFile, WithoutAFallbackTileUnmappedCodePointsGoToTheFont) {
    m_dir.writeFile("tiles.png", tilesetPng(TilePattern::COLOURED, 2, 2));
    Tileset tiles;
    // This overload takes the tile size and the mapping directly instead of a map file. The
    // mapping has neither '?' nor U+FFFD, so an unmapped code point has no tile to fall back on
    // and gets -1.
    ASSERT_EQ(tiles.loadMapped("tiles.png", 4, 4, {{U'x', 1}}, TileColors::KEPT), 0) << readLogFile();
    EXPECT_EQ(tiles.tileOf(U'x'), 1);
    EXPECT_EQ(tiles.tileOf(U'y'), -1);
}

// A PNG header that claims a size, and nothing after it.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte IHDR chunk. Width and
    // height sit at offsets 16 and 20, highest byte first, so 100000 is written as 00 01 86 A0.
    std::string bytes = pngOf(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)).substr(0, 33);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        bytes[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return bytes;
}

struct Refusal {
    const char* what;
    std::string png;
    // Whether the image is read with a map file, and the map's text.
    bool mapped;
    std::string map;
    // A part of the log text that must appear; it need not be the whole message.
    const char* fault;
};

std::vector<Refusal> refusals() {
    const std::string good = tilesetPng(TilePattern::WHITE_ON_BLACK, 4, 4);
    std::string damaged = good;
    // The signature and header in the first 33 bytes stay whole, so the size is still readable and
    // the fault must be found in the data behind it.
    for (std::size_t i = 40; i < damaged.size() - 20; ++i) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    }
    // The good image is 64 x 64 pixels. Tiles of 4 x 4 give indices 0 to 255, so 256 is the first
    // one out of range, and tiles of 5 x 4 fail because 64 / 5 leaves 4 pixels over.
    return {
        {"a missing file", "", false, "", "tiles.png: No such file or directory"},
        {"not a PNG", "GIF89a and then some more bytes", false, "", "it is not a PNG image"},
        {"sides not multiples of 16", pngOf(17, 16, std::vector<std::uint8_t>(17 * 16 * 4, 255)), false, "",
         "its image is 17 x 16 pixels, not 16 x 16 tiles of whole pixels"},
        {"a huge image", pngHeaderOnly(100000, 16), false, "",
         "its image is 100000 x 16 pixels; a side has 1 to 4096"},
        {"a huge height", pngHeaderOnly(64, 5000), false, "", "a side has 1 to 4096"},
        {"no pixels", pngHeaderOnly(0, 0), false, "", "its image is 0 x 0 pixels"},
        {"damaged pixels", damaged, false, "", "its PNG data is damaged"},
        {"a tile beyond the image", good, true, "tiles 4 4\nU+0041 256\n",
         "its map tiles.map gives U+0041 tile 256, but the image has tiles 0 to 255"},
        {"no size line", good, true, "U+0041 1\n", "line 1 is not \"tiles WIDTH HEIGHT\""},
        {"an empty map", good, true, "", "it has no \"tiles WIDTH HEIGHT\" line"},
        {"a bad mapping", good, true, "tiles 4 4\nA 1\n", "line 2 is not \"U+XXXX TILE\""},
        {"a surrogate", good, true, "tiles 4 4\nU+D800 1\n", "line 2 is not \"U+XXXX TILE\""},
        {"a negative tile", good, true, "tiles 4 4\nU+0041 -1\n", "line 2 is not \"U+XXXX TILE\""},
        {"words after the tile", good, true, "tiles 4 4\nU+0041 1 2\n", "line 2 is not"},
        {"tiles that do not divide the image", good, true, "tiles 5 4\n", "not whole tiles of 5 x 4"},
        {"zero-sized tiles", good, true, "tiles 0 4\n", "line 1 is not \"tiles WIDTH HEIGHT\""},
    };
}

TEST_F(TilesetFile, BadFilesAreRefusedWithALineNamingTheFileAndTheFault) {
    for (const Refusal& refusal : refusals()) {
        SCOPED_TRACE(refusal.what);
        // Each case needs a log of its own, because the check below wants the failure at the very
        // start of the log.
        startFreshLog();
        // Removes the picture of the case before; an empty png text then means that no file
        // exists, which is what the missing file case relies on.
        std::remove("tiles.png");
        if (!refusal.png.empty()) {
            m_dir.writeFile("tiles.png", refusal.png);
        }
        Tileset tiles;
        int result = 0;
        if (refusal.mapped) {
            m_dir.writeFile("tiles.map", refusal.map);
            result = tiles.loadMapped("tiles.png", "tiles.map", TileColors::TINTED);
        } else {
            result = tiles.loadCp437("tiles.png", TileColors::TINTED);
        }
        EXPECT_EQ(result, -1);
        EXPECT_FALSE(tiles.isLoaded());
        EXPECT_EQ(tiles.tileOf(U'A'), -1);
        const std::string log = readLogFile();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(log.rfind("Failed to load tileset tiles.png: ", 0), 0u) << log;
        EXPECT_NE(log.find(refusal.fault), std::string::npos) << log;
    }
}

TEST_F(TilesetFile, TheDisplayRefusesABadTilesetAndKeepsTheOneItHad) {
    zn::DisplayManager& display = zn::DisplayManager::instance();
    m_dir.writeFile("good.png", tilesetPng(TilePattern::WHITE_ON_BLACK, 4, 4));
    m_dir.writeFile("bad.png", "not a picture");
    // The display is never started here: a tileset can be set and cleared without a window.
    ASSERT_EQ(display.setTileset("good.png"), 0) << readLogFile();
    EXPECT_EQ(display.setTileset("bad.png"), -1);
    EXPECT_EQ(display.getTileset().imageFile(), "good.png");
    // A Tileset that was never loaded is refused as well, with its own line in the log.
    EXPECT_EQ(display.setTileset(Tileset()), -1);
    EXPECT_NE(readLogFile().find("Cannot draw cells from a tileset that holds no tiles.\n"),
              std::string::npos);
    // The display manager outlives the test, so the tileset is taken away again for the tests that
    // follow.
    display.clearTileset();
    EXPECT_FALSE(display.getTileset().isLoaded());
}

} // namespace
