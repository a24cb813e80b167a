/*
 * Checks the mapping between code page 437 indices and Unicode code points in both directions:
 * known pairs first, then a round trip through the whole table, then input with no counterpart,
 * which gives code point 0 or index -1.
 */
#include <zn/Cp437.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// A few characters whose place every code page 437 tileset agrees on.
struct Known {
    int index;
    char32_t codePoint;
};

TEST(Cp437, KnownCharactersStandWhereTilesetsHaveThem) {
    const Known known[] = {{0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x0F, U'\u263C'}, {0x1F, U'\u25BC'},
                           {0x20, U' '},      {0x41, U'A'},      {0x7E, U'~'},      {0x7F, U'\u2302'},
                           {0x80, U'\u00C7'}, {0x9E, U'\u20A7'}, {0xB0, U'\u2591'}, {0xC4, U'\u2500'},
                           {0xC5, U'\u253C'}, {0xDB, U'\u2588'}, {0xE0, U'\u03B1'}, {0xE1, U'\u00DF'},
                           {0xF9, U'\u2219'}, {0xFA, U'\u00B7'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'}};
    for (const Known& each : known) {
        EXPECT_EQ(zn::cp437CodePoint(each.index), each.codePoint) << each.index;
        EXPECT_EQ(zn::cp437Index(each.codePoint), each.index) << each.index;
    }
}

TEST(Cp437, EveryIndexHasItsOwnCodePointAndFindsItselfBack) {
    std::set<char32_t> seen;
    for (int index = 0; index < zn::CP437_SIZE; ++index) {
        const char32_t codePoint = zn::cp437CodePoint(index);
        // insert().second is false for a code point already seen, so two indices sharing one fail
        // here.
        EXPECT_TRUE(seen.insert(codePoint).second) << index;
        EXPECT_EQ(zn::cp437Index(codePoint), index);
    }
}

TEST(Cp437, OutsideTheCodePageThereIsNothing) {
    EXPECT_EQ(zn::cp437CodePoint(-1), 0u);
    EXPECT_EQ(zn::cp437CodePoint(256), 0u);
    EXPECT_EQ(zn::cp437Index(U'\u20AC'), -1);
    // Index 0x01 holds U+263A, so the control character U+0001 has no place of its own.
    EXPECT_EQ(zn::cp437Index(U'\x01'), -1);
    EXPECT_EQ(zn::cp437Index(0x110000), -1);
}

} // namespace
