/*
 * Checks how a line is cut into words at spaces and how single words are read as whole or decimal
 * numbers. Both readers take a word's index and a limit, return whether the word was accepted, and
 * leave the caller's variable alone when it was not.
 */
#include <zn/LineWords.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using zn::LineWords;

TEST(LineWords, CutsAtRunsOfSpaces) {
    const LineWords words("  press   LEFT_SHIFT now ");
    ASSERT_EQ(words.count(), 3);
    EXPECT_EQ(words.at(0), "press");
    EXPECT_EQ(words.at(1), "LEFT_SHIFT");
    EXPECT_EQ(words.at(2), "now");
    // An index past either end gives an empty word, so callers may ask for a word without checking
    // count first.
    EXPECT_EQ(words.at(3), "");
    EXPECT_EQ(words.at(-1), "");
    EXPECT_EQ(LineWords("").count(), 0);
    EXPECT_EQ(LineWords("   ").count(), 0);
}

struct IntegerCase {
    const char* word;
    bool read;
    std::int64_t value;
};

TEST(LineWords, ReadsWholeNumbersWithinTheirRangeOnly) {
    // The limits are inclusive: 100 is read and 101 is not. A leading plus sign is refused, and
    // digits too many for 64 bits fail instead of wrapping around.
    const std::vector<IntegerCase> cases = {
        {"0", true, 0},     {"42", true, 42},   {"-7", true, -7}, {"100", true, 100},
        {"101", false, 0},  {"-101", false, 0}, {"+5", false, 0}, {"5x", false, 0},
        {"0x10", false, 0}, {"1.0", false, 0},  {"-", false, 0},  {"99999999999999999999999", false, 0},
    };
    for (const IntegerCase& c : cases) {
        // Starts at -1, which no case expects as a result, so a write on failure would be noticed.
        std::int64_t value = -1;
        EXPECT_EQ(LineWords(std::string("n ") + c.word).readInteger(1, -100, 100, &value), c.read) << c.word;
        EXPECT_EQ(value, c.read ? c.value : -1) << c.word;
    }
    std::int64_t value = 0;
    EXPECT_TRUE(LineWords("-9223372036854775808").readInteger(0, INT64_MIN, INT64_MAX, &value));
    EXPECT_EQ(value, INT64_MIN);
    EXPECT_FALSE(LineWords("only").readInteger(1, 0, 10, &value)) << "no word there";
}

struct DecimalCase {
    const char* word;
    bool read;
    float value;
};

TEST(LineWords, ReadsFiniteDecimalsWithinTheirSizeOnly) {
    // The size limit includes 1000 itself. The words inf, nan and 0x1p3 are refused although the C
    // library's strtod accepts them. The empty word leaves only "x" on the line, so it tests a
    // missing word.
    const std::vector<DecimalCase> cases = {
        {"5.46875", true, 5.46875f}, {"-3", true, -3.0f},    {".5", true, 0.5f},      {"7.", true, 7.0f},
        {"1.5e-05", true, 1.5e-05f}, {"2e+2", true, 200.0f}, {"1000", true, 1000.0f}, {"1001", false, 0.0f},
        {"1e400", false, 0.0f},      {"inf", false, 0.0f},   {"nan", false, 0.0f},    {"0x1p3", false, 0.0f},
        {"1.2.3", false, 0.0f},      {".", false, 0.0f},     {"1e", false, 0.0f},     {"e5", false, 0.0f},
        {"", false, 0.0f},
    };
    for (const DecimalCase& c : cases) {
        float value = -1.0f;
        EXPECT_EQ(LineWords(std::string("x ") + c.word).readDecimal(1, 1000.0f, &value), c.read) << c.word;
        EXPECT_EQ(value, c.read ? c.value : -1.0f) << c.word;
    }
}
