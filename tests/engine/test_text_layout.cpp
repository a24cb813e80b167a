/*
 * One table of cases checks how a text is cut into lines, wrapped at a width and aligned. A case
 * builds a layout, and both its lines and the expected ones are turned into strings by the same
 * helper, so that a failure prints readable text instead of code point numbers. A positive width
 * is also the width of the block; with zero or a negative one nothing is wrapped, and the longest
 * line gives the block its width.
 */
#include <zn/TextLayout.h>
#include <zn/Utf8.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using zn::TextAlignment;
using zn::TextLayout;

namespace {

// A line as the layout should give it: where it starts, and its code points.
struct ExpectedLine {
    // Cells left free before the line within the block. Two code points in a block of 5 start at 3
    // when aligned right, and at 1 when centred, because the odd cell goes to the right.
    int column;
    std::u32string codePoints;
};

struct LayoutCase {
    const char* name;
    std::string text;
    // Counted in cells, one for each code point and not for each byte.
    int width;
    TextAlignment alignment;
    // Empty for an empty text, which takes no row; a lone line feed gives one line without code
    // points instead.
    std::vector<ExpectedLine> lines;
    // The width the lines are aligned in.
    int blockWidth;
};

// Shows the case by its name in test listings.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// A line as readable UTF-8, its column first, for failure messages.
std::string describe(int column, const std::u32string& codePoints) {
    // The column is part of the string, so a line with the right text in the wrong place still
    // counts as a difference.
    std::string text = std::to_string(column) + ":\"";
    for (char32_t codePoint : codePoints) {
        text += zn::encodeUtf8(codePoint);
    }
    return text + "\"";
}

class LayingOutText : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayingOutText, CutsWrapsAndAlignsLines) {
    const LayoutCase& c = GetParam();
    const TextLayout layout(c.text, c.width, c.alignment);
    std::vector<std::string> got;
    for (const TextLayout::Line& line : layout.lines()) {
        got.push_back(describe(line.column, line.codePoints));
    }
    std::vector<std::string> expected;
    for (const ExpectedLine& line : c.lines) {
        expected.push_back(describe(line.column, line.codePoints));
    }
    // Whole lists are compared, so a missing or extra line fails here without either list being
    // indexed past its end.
    EXPECT_EQ(got, expected);
    EXPECT_EQ(layout.rows(), static_cast<int>(c.lines.size()));
    // The block's width can exceed the longest line: "abcd efgh" fills its 4 cells, but "ab" laid
    // out at 5 still reports 5.
    EXPECT_EQ(layout.width(), c.blockWidth);
}

const TextAlignment LEFT = TextAlignment::LEFT;
const TextAlignment CENTER = TextAlignment::CENTER;
const TextAlignment RIGHT = TextAlignment::RIGHT;

// At width 10, "the quick" takes 9 cells and the next word would make 15, so the line ends there
// and the space is dropped. At width 4, "abcdefghij" is cut into 4, 4 and 2 cells, and the last
// piece has just enough room for " x". Four spaces before "abcd" at width 5 leave one cell, so the
// indentation goes and the word stays whole. The literal with bad bytes is split before its b,
// because a hex escape would otherwise take the b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayingOutText,
    ::testing::Values(
        LayoutCase{"EmptyTextTakesNoRow", "", 0, LEFT, {}, 0},
        LayoutCase{"EmptyTextWrappedTakesNoRow", "", 8, CENTER, {}, 8},
        LayoutCase{"OneLineUnwrapped", "hello there", 0, LEFT, {{0, U"hello there"}}, 11},
        LayoutCase{"EveryKindOfLineBreak",
                   "a\nbb\r\nccc\rd",
                   0,
                   LEFT,
                   {{0, U"a"}, {0, U"bb"}, {0, U"ccc"}, {0, U"d"}},
                   3},
        LayoutCase{"FinalLineFeedEndsTheLastLine", "a\n", 0, LEFT, {{0, U"a"}}, 1},
        LayoutCase{"EmptyLinesAreKept", "a\n\n\r\n", 0, LEFT, {{0, U"a"}, {0, U""}, {0, U""}}, 1},
        LayoutCase{"LoneLineFeedIsOneEmptyLine", "\n", 3, LEFT, {{0, U""}}, 3},
        LayoutCase{"WrapsAtTheLastSpaceThatFits",
                   "the quick brown fox",
                   10,
                   LEFT,
                   {{0, U"the quick"}, {0, U"brown fox"}},
                   10},
        LayoutCase{"WordOfExactlyTheWidthFits", "abcd efgh", 4, LEFT, {{0, U"abcd"}, {0, U"efgh"}}, 4},
        LayoutCase{"SpacesAtAWrapAreDropped", "aaa     bbb", 5, LEFT, {{0, U"aaa"}, {0, U"bbb"}}, 5},
        LayoutCase{"SpacesInsideALineAreKept", "a   b", 9, LEFT, {{0, U"a   b"}}, 9},
        LayoutCase{
            "LongWordIsBrokenAtTheWidth", "abcdefghij", 4, LEFT, {{0, U"abcd"}, {0, U"efgh"}, {0, U"ij"}}, 4},
        LayoutCase{"LongWordStartsALineAndWordsFollowItsLastPiece",
                   "ab abcdefghij x",
                   4,
                   LEFT,
                   {{0, U"ab"}, {0, U"abcd"}, {0, U"efgh"}, {0, U"ij x"}},
                   4},
        LayoutCase{"WidthOfOneCell", "ab c", 1, LEFT, {{0, U"a"}, {0, U"b"}, {0, U"c"}}, 1},
        LayoutCase{"IndentationIsKept", "  ab cd", 5, LEFT, {{0, U"  ab"}, {0, U"cd"}}, 5},
        LayoutCase{"IndentationThatLeavesNoRoomIsDropped", "    abcd", 5, LEFT, {{0, U"abcd"}}, 5},
        LayoutCase{"TrailingSpacesAreKeptAsFarAsTheyFit", "ab     ", 4, LEFT, {{0, U"ab  "}}, 4},
        LayoutCase{"OnlySpaces", "       ", 3, LEFT, {{0, U"   "}}, 3},
        LayoutCase{"TabIsASpace", "a\tb", 0, LEFT, {{0, U"a b"}}, 3},
        LayoutCase{"WrapsAtATab", "aaa\tbbb", 4, LEFT, {{0, U"aaa"}, {0, U"bbb"}}, 4},
        LayoutCase{"EachLineWrapsOnItsOwn",
                   "ab cd\r\n\r\nef gh",
                   2,
                   LEFT,
                   {{0, U"ab"}, {0, U"cd"}, {0, U""}, {0, U"ef"}, {0, U"gh"}},
                   2},
        LayoutCase{"NoBreakSpaceDoesNotBreak", "a\u00A0b c", 3, LEFT, {{0, U"a\u00A0b"}, {0, U"c"}}, 3},
        LayoutCase{"CodePointsTakeOneCellEach",
                   "\u250C\u2500\u2500\u2510 caf\u00E9",
                   4,
                   LEFT,
                   {{0, U"\u250C\u2500\u2500\u2510"}, {0, U"caf\u00E9"}},
                   4},
        LayoutCase{"BadBytesTakeACellEach",
                   "a\xFF\xC0"
                   "b",
                   0,
                   LEFT,
                   {{0, U"a\uFFFD\uFFFDb"}},
                   4},
        LayoutCase{"NegativeWidthWrapsNothing", "aaa bbb", -3, LEFT, {{0, U"aaa bbb"}}, 7},
        LayoutCase{"RightAligned", "ab", 5, RIGHT, {{3, U"ab"}}, 5},
        LayoutCase{"CentredWithEvenLeftOver", "ab", 6, CENTER, {{2, U"ab"}}, 6},
        LayoutCase{"CentredWithOddLeftOverHasMoreOnTheRight", "ab", 5, CENTER, {{1, U"ab"}}, 5},
        LayoutCase{"EveryWrappedLineAligned",
                   "one two three",
                   5,
                   RIGHT,
                   {{2, U"one"}, {2, U"two"}, {0, U"three"}},
                   5},
        LayoutCase{"UnwrappedLinesAlignInTheLongest",
                   "a\nabcd\nab",
                   0,
                   RIGHT,
                   {{3, U"a"}, {0, U"abcd"}, {2, U"ab"}},
                   4},
        LayoutCase{"UnwrappedLinesCentreInTheLongest", "a\nabcd", 0, CENTER, {{1, U"a"}, {0, U"abcd"}}, 4},
        LayoutCase{"FullLineHasNoLeftOver", "abc", 3, RIGHT, {{0, U"abc"}}, 3}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
