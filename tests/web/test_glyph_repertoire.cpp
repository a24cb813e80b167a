// The code points that the build bakes glyphs for: code page 437's table, the default repertoire, and the
// lists of code points that a game names for its build.
#include "GlyphRepertoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Checks the table that turns a code page 437 byte into a code point, the default list of glyphs
// built partly from it, and the parser that adds a game's own code points to a list. The table is
// compared with known entries first, because the test of the default list then uses it to work out
// what to expect. Lists are expected sorted and without repeats, which the binary search here
// needs as well.
TEST(GlyphRepertoire, CodePage437HasItsCharactersByTheirBytes) {
    const std::pair<int, std::uint32_t> known[] = {
        {0x00, 0x0000}, {0x01, 0x263A}, {0x03, 0x2665}, {0x0F, 0x263C}, {0x1B, 0x2190}, {0x1F, 0x25BC},
        {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302}, {0x80, 0x00C7}, {0x9E, 0x20A7},
        {0x9F, 0x0192}, {0xA9, 0x2310}, {0xB0, 0x2591}, {0xB3, 0x2502}, {0xBA, 0x2551}, {0xC4, 0x2500},
        {0xC5, 0x253C}, {0xCE, 0x256C}, {0xD9, 0x2518}, {0xDA, 0x250C}, {0xDB, 0x2588}, {0xDF, 0x2580},
        {0xE0, 0x03B1}, {0xE1, 0x00DF}, {0xE3, 0x03C0}, {0xEC, 0x221E}, {0xF9, 0x2219}, {0xFA, 0x00B7},
        {0xFB, 0x221A}, {0xFC, 0x207F}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
    };
    for (const auto& [byte, codePoint] : known) {
        EXPECT_EQ(CODE_PAGE_437[static_cast<std::size_t>(byte)], codePoint) << std::hex << byte;
    }
    // Every byte stands for a character of its own.
    const std::set<std::uint32_t> distinct(CODE_PAGE_437.begin(), CODE_PAGE_437.end());
    // Byte 0 counts too, with its code point 0, so all 256 entries must differ.
    EXPECT_EQ(distinct.size(), 256u);
    // Stops before 0x7F, which the table maps to 0x2302 and not to itself.
    for (int byte = 0x20; byte < 0x7F; ++byte) {
        EXPECT_EQ(CODE_PAGE_437[static_cast<std::size_t>(byte)], static_cast<std::uint32_t>(byte));
    }
}

TEST(GlyphRepertoire, TheDefaultCoversLatin1BoxDrawingBlocksCodePage437AndTheReplacement) {
    const std::vector<std::uint32_t> repertoire = defaultRepertoire();
    EXPECT_TRUE(std::is_sorted(repertoire.begin(), repertoire.end()));
    // Sorted and with no equal neighbours means that no code point occurs twice.
    EXPECT_EQ(std::adjacent_find(repertoire.begin(), repertoire.end()), repertoire.end());
    const auto has = [&repertoire](std::uint32_t codePoint) {
        return std::binary_search(repertoire.begin(), repertoire.end(), codePoint);
    };
    std::vector<std::uint32_t> wanted;
    for (std::uint32_t first : {0x20u, 0xA0u, 0x2500u}) {
        // Pairs each first code point with its last: 0x20 to 0x7E, 0xA0 to 0xFF, 0x2500 to 0x259F.
        const std::uint32_t last = first == 0x20u ? 0x7Eu : first == 0xA0u ? 0xFFu : 0x259Fu;
        for (std::uint32_t codePoint = first; codePoint <= last; ++codePoint) {
            wanted.push_back(codePoint);
        }
    }
    for (std::uint32_t codePoint : CODE_PAGE_437) {
        if (codePoint != 0) {
            wanted.push_back(codePoint);
        }
    }
    wanted.push_back(0xFFFD);
    for (std::uint32_t codePoint : wanted) {
        EXPECT_TRUE(has(codePoint)) << std::hex << codePoint;
    }
    // Nothing else: no control characters, no byte 0.
    const std::set<std::uint32_t> expected(wanted.begin(), wanted.end());
    // The set drops what the ranges and the table share, such as 0x41. As every wanted code point
    // was found and none repeats, equal sizes leave no room for extras.
    EXPECT_EQ(repertoire.size(), expected.size());
    EXPECT_FALSE(has(0));
    EXPECT_FALSE(has(0x7F));
    EXPECT_FALSE(has(0x9F));
}

TEST(GlyphRepertoire, AGameNamesMoreCodePointsAndRanges) {
    std::vector<std::uint32_t> codePoints = {0x41, 0x2500};
    std::string failure;
    // Mixes commas, spaces and a tab, both cases of the U+ prefix, a range, a repeat of 0x41 and
    // empty items at the end. The new code points are merged in order around the 0x2500 already
    // there.
    ASSERT_TRUE(addCodePoints("2190-2193, U+263A u+1F600\t41,,", codePoints, failure)) << failure;
    const std::vector<std::uint32_t> expected = {0x41,   0x2190, 0x2191, 0x2192,
                                                 0x2193, 0x2500, 0x263A, 0x1F600};
    EXPECT_EQ(codePoints, expected);
    // An empty list succeeds and changes nothing.
    EXPECT_TRUE(addCodePoints("", codePoints, failure));
    EXPECT_EQ(codePoints, expected);
}

TEST(GlyphRepertoire, AListThatNamesNoCodePointIsRefusedSayingWhichItem) {
    // Each message must quote the item at fault, so "263A, zz" names only zz. 110000 is one past
    // Unicode's last code point, 10FFFF.
    const std::pair<const char*, const char*> refused[] = {
        {"263A, zz", "\"zz\" is not a code point"},
        {"110000", "\"110000\" is not a code point"},
        {"U+", "\"U+\" is not a code point"},
        {"2193-2190", "the range \"2193-2190\" runs from high to low"},
        {"2190-", "\"2190-\" is not a code point"},
        {"-2190", "\"-2190\" is not a code point"},
        {"1234567", "\"1234567\" is not a code point"},
    };
    for (const auto& [list, says] : refused) {
        std::vector<std::uint32_t> codePoints;
        std::string failure;
        EXPECT_FALSE(addCodePoints(list, codePoints, failure)) << list;
        // Looks for the text anywhere in the message, so words around it may change freely.
        EXPECT_NE(failure.find(says), std::string::npos) << list << ": " << failure;
    }
}
