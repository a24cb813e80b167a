/*
 * Checks UTF-8 decoding and encoding in three ways: strict decoding that stops at the first bad
 * byte, decoding that replaces bad bytes, and encoding of single code points. The strict decoder
 * is run over a table of texts that gives the expected result, the code points read so far and the
 * offset of the fault. The encoder is checked by decoding its output again.
 */
#include "zn/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    bool valid;
    // The code points decoded before the first bad byte (all of them when valid), and that byte's offset.
    std::u32string decoded;
    // Looked at only when the text is invalid; valid cases carry 0 as a filler.
    std::size_t badByte;
};

class DecodingUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodingUtf8, AcceptsTheShortestFormsOfScalarValuesOnly) {
    const Utf8Case& c = GetParam();
    std::u32string codePoints;
    // A marker value no case expects as an offset: it must still be there after a valid text,
    // which shows that success leaves the offset untouched.
    std::size_t badByte = 12345;
    EXPECT_EQ(c.valid, zn::decodeUtf8(c.text, codePoints, &badByte));
    EXPECT_EQ(c.decoded, codePoints);
    EXPECT_EQ(c.valid ? 12345u : c.badByte, badByte);
}

// The offset is that of the sequence's first byte, not of the byte where it breaks: in CutShort
// the sequence starts at 2 and lacks its third byte. The overlong slash would decode to U+002F,
// the surrogate to U+D800 and AboveUnicode to 0x110000, one past the largest scalar.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodingUtf8,
    ::testing::Values(Utf8Case{"Empty", "", true, U"", 0}, Utf8Case{"Ascii", "@.#", true, U"@.#", 0},
                      Utf8Case{"BoxDrawing", "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x90", true,
                               U"\u250C\u2500\u2510", 0},
                      Utf8Case{"LatinOne", "caf\xC3\xA9", true, U"caf\u00E9", 0},
                      Utf8Case{"FourBytes", "\xF0\x9F\x99\x82", true, U"\U0001F642", 0},
                      Utf8Case{"LargestScalar", "\xF4\x8F\xBF\xBF", true, U"\U0010FFFF", 0},
                      Utf8Case{"StrayContinuation", "a\x80", false, U"a", 1},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", false, U"", 0},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false, U"", 0},
                      Utf8Case{"Surrogate", "x\xED\xA0\x80", false, U"x", 1},
                      Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", false, U"", 0},
                      Utf8Case{"CutShort", "ab\xE2\x94", false, U"ab", 2},
                      Utf8Case{"LeadWithoutContinuation", "\xE2(x", false, U"", 0},
                      Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", false, U"", 0}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST(DecodingUtf8Replacing, ReadsEachBadByteAsOneReplacementCharacter) {
    // The literal is split after \x80 because a hex escape would otherwise take in the letter b as
    // another digit. ED and A0 start a surrogate and are replaced separately, giving two U+FFFD,
    // and decoding then picks up again at C3 A9.
    EXPECT_EQ(U"a\uFFFDb\uFFFD\uFFFD\u00E9", zn::decodeUtf8Replacing("a\x80"
                                                                     "b\xED\xA0"
                                                                     "\xC3\xA9"));
}

TEST(EncodingUtf8, RoundTripsEveryLengthAndReplacesNonScalars) {
    // These encode to 1, 2, 3, 4 and 4 bytes.
    for (char32_t codePoint : {U'A', U'\u00E9', U'\u2500', U'\U0001F642', U'\U0010FFFF'}) {
        std::u32string decoded;
        ASSERT_TRUE(zn::decodeUtf8(zn::encodeUtf8(codePoint), decoded));
        EXPECT_EQ(std::u32string(1, codePoint), decoded);
    }
    // EF BF BD is U+FFFD; a surrogate and a value past U+10FFFF both turn into it.
    EXPECT_EQ("\xEF\xBF\xBD", zn::encodeUtf8(0xD800));
    EXPECT_EQ("\xEF\xBF\xBD", zn::encodeUtf8(0x110000));
}

} // namespace
