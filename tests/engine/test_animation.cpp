/*
 * Checks how an animation steps through its sprite's frames, how a sprite stores frames and
 * colours, and how a frame turns bytes or code points into text. The animation tests build a
 * sprite with fill(), hand its address to an Animation, then use indicesShown() to draw repeatedly
 * and record the frame index. The sprite and frame tests call those classes directly. The last
 * group is a table of small changes to a new sprite, each paired with whether the sprite must then
 * be drawn by code point.
 */
#include <zn/Animation.h>
#include <zn/Frame.h>
#include <zn/LogManager.h>
#include <zn/Sprite.h>

#include "LogFile.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using zn::Animation;
using zn::Frame;
using zn::Sprite;
using zn::Vector;

// Without a window nothing reaches the screen, but every draw still advances the animation.
namespace {

// A 1 x 1 sprite with the given number of frames, "a", "b", ...
void fill(Sprite& sprite, int frames, int slowdown) {
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.setSlowdown(slowdown);
    // The sprite needs room for this many frames, since pushFrame drops those that do not fit.
    // With 0 the loop is skipped and the sprite has a size but no frames.
    for (int i = 0; i < frames; ++i) {
        sprite.pushFrame(Frame(1, 1, std::string(1, static_cast<char>('a' + i))));
    }
}

// The frame index shown at each of `draws` draws.
std::vector<int> indicesShown(Animation& animation, int draws) {
    std::vector<int> shown;
    for (int i = 0; i < draws; ++i) {
        // Read before the draw, because the draw may advance the index. The step made by the last
        // draw is therefore not in the result.
        shown.push_back(animation.getIndex());
        animation.draw(Vector(10, 5));
    }
    return shown;
}

TEST(Animation, EachFrameStaysForSlowdownDraws) {
    Sprite sprite(2);
    fill(sprite, 2, 4);
    Animation animation;
    animation.setSprite(&sprite);
    // With a slowdown of 4, draws 1 to 4 show frame 0 and draws 5 to 8 show frame 1. The ninth
    // shows that the index wraps to 0 after the last frame.
    EXPECT_EQ(indicesShown(animation, 9), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0}));
}

class SmallSlowdown : public ::testing::TestWithParam<int> {};

TEST_P(SmallSlowdown, ChangesTheFrameAtEveryDraw) {
    Sprite sprite(3);
    fill(sprite, 3, GetParam());
    Animation animation;
    animation.setSprite(&sprite);
    EXPECT_EQ(indicesShown(animation, 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

// Slowdowns of 0 and below must behave like 1, so all three values expect the same sequence.
INSTANTIATE_TEST_SUITE_P(Slowdowns, SmallSlowdown, ::testing::Values(1, 0, -2));

TEST(Animation, FrozenAnimationKeepsItsFrameUntilTheCountIsReset) {
    Sprite sprite(2);
    fill(sprite, 2, 1);
    Animation animation;
    animation.setSprite(&sprite);
    // With a slowdown of 1, this one draw moves the animation to frame 1, so the freeze is tested
    // away from the starting index.
    animation.draw(Vector(10, 5));
    // A count of -1 is the frozen state: draws neither change the index nor count up from -1.
    animation.setSlowdownCount(-1);

    EXPECT_EQ(indicesShown(animation, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(animation.getSlowdownCount(), -1);

    animation.setSlowdownCount(0);
    // The first draw after the reset still shows frame 1, then advances past the last frame to 0.
    EXPECT_EQ(indicesShown(animation, 2), (std::vector<int>{1, 0}));
}

TEST(Animation, NewSpriteStartsAtItsFirstFrameKeepingTheCount) {
    Sprite sprite(2);
    fill(sprite, 2, 4);
    Animation animation;
    // Both values are set before the sprite, so the test can tell what setSprite resets (the
    // index) from what it leaves (the count).
    animation.setIndex(1);
    animation.setSlowdownCount(3);
    animation.setSprite(&sprite);
    // The kept count of 3 needs one more draw to reach the slowdown of 4, so frame 0 shows once
    // instead of four times. The count then starts over, and frame 1 stays for the remaining
    // draws.
    EXPECT_EQ(indicesShown(animation, 3), (std::vector<int>{0, 1, 1}));
}

TEST(Animation, SpriteWithoutFramesDrawsNothingAndStaysAtFrameZero) {
    Sprite sprite(0);
    fill(sprite, 0, 1);
    Animation animation;
    animation.setSprite(&sprite);
    for (int i = 0; i < 3; ++i) {
        // Having no frames is not an error: the result is 0, unlike the -1 for having no sprite.
        // With a slowdown of 1, an index that could move would do so at the first draw.
        EXPECT_EQ(animation.draw(Vector(10, 5)), 0);
        EXPECT_EQ(animation.getIndex(), 0);
    }
}

TEST(Animation, WithoutASpriteDrawFailsAndNothingAdvances) {
    Animation animation;
    EXPECT_EQ(animation.draw(Vector(10, 5)), -1);
    EXPECT_EQ(animation.getIndex(), 0);
    EXPECT_EQ(animation.getSlowdownCount(), 0);
}

TEST(Animation, BoxIsTheSpriteCentredOrASmallSquareWithoutOne) {
    Animation animation;
    zn::Box box = animation.getBox();
    EXPECT_EQ(box.getCorner(), Vector(-0.5f, -0.5f));
    EXPECT_FLOAT_EQ(box.getWidth(), 0.99f);
    EXPECT_FLOAT_EQ(box.getHeight(), 0.99f);

    // No frame is pushed, so the box must come from the sprite's own width and height. Its corner
    // is minus half of each: 5 x 3 gives (-2.5, -1.5).
    Sprite sprite(1);
    sprite.setWidth(5);
    sprite.setHeight(3);
    animation.setSprite(&sprite);
    box = animation.getBox();
    EXPECT_EQ(box.getCorner(), Vector(-2.5f, -1.5f));
    EXPECT_EQ(box.getWidth(), 5);
    EXPECT_EQ(box.getHeight(), 3);
}

TEST(Sprite, KeepsOnlyAsManyFramesAsItHasRoomFor) {
    Sprite sprite(2);
    sprite.pushFrame(Frame(1, 1, "a"));
    sprite.pushFrame(Frame(1, 1, "b"));
    // The third frame is dropped and does not replace an earlier one.
    sprite.pushFrame(Frame(1, 1, "c"));

    EXPECT_EQ(sprite.getFrameCount(), 2);
    EXPECT_EQ(sprite.getFrame(0).getText(), "a");
    EXPECT_EQ(sprite.getFrame(1).getText(), "b");
}

TEST(Sprite, FailedFrameAllocationIsLoggedAndLeavesNoRoom) {
    TempWorkDir dir;
    startFreshLog();

    Sprite sprite(-1);
    sprite.pushFrame(Frame(1, 1, "a"));

    // The whole log is compared, so this also checks that the push refused for lack of room adds
    // no line.
    EXPECT_EQ(readLogFile(), "Sprite frame allocation failed.\n");
    EXPECT_EQ(sprite.getCapacity(), 0);
    EXPECT_EQ(sprite.getFrameCount(), 0);
    // Stops the log before dir is destroyed at the end of the scope.
    zn::LogManager::instance().stop();
}

TEST(Frame, OfCodePointsHoldsOneACellAndTheirUtf8) {
    const Frame frame(2, 1, U"\u250C\u00E9");
    EXPECT_EQ(frame.getText(), "\u250C\u00E9");
    // Length counts cells, not bytes: the text takes 3 + 2 = 5 bytes in UTF-8.
    EXPECT_EQ(frame.getLength(), 2u);
    EXPECT_EQ(frame.getCodePoint(0), U'\u250C');
    EXPECT_EQ(frame.getCodePoint(1), U'\u00E9');
    EXPECT_TRUE(frame.hasCodePointsBeyondAscii());
}

TEST(Frame, OfAsciiCodePointsIsAFrameOfBytes) {
    const Frame frame(2, 1, U"ab");
    EXPECT_EQ(frame.getText(), "ab");
    EXPECT_EQ(frame.getLength(), 2u);
    EXPECT_EQ(frame.getCodePoint(1), U'b');
    EXPECT_FALSE(frame.hasCodePointsBeyondAscii());
}

TEST(Frame, ByteReadsAsItsValueAndNeedsNoCodePoints) {
    const Frame frame(1, 1, std::string("\xE9"));
    // The byte must be read as unsigned: where char is signed, 0xE9 is -23 and would widen to a
    // wrong code point.
    EXPECT_EQ(frame.getCodePoint(0), U'\u00E9');
    EXPECT_FALSE(frame.hasCodePointsBeyondAscii());
}

// A value that is no character is kept for the display to replace (and log), and its text is the
// replacement character's.
TEST(Frame, CodePointThatIsNoScalarValueIsKeptAndWrittenAsTheReplacement) {
    const Frame frame(2, 1, std::u32string{0xD800, 0x110000});
    EXPECT_EQ(frame.getText(), "\uFFFD\uFFFD");
    EXPECT_EQ(frame.getCodePoint(0), char32_t{0xD800});
    EXPECT_EQ(frame.getCodePoint(1), char32_t{0x110000});
}

TEST(Sprite, ForegroundIsTheNamedColoursDrawingColourUntilOneIsGiven) {
    Sprite sprite(1);
    sprite.setColor(zn::Color::RED);
    EXPECT_FALSE(sprite.hasForeground());
    // Depends on the drawing colours shared by the whole program, which zn::setDrawingColorOf
    // changes. A test that alters RED has to put it back, as NamedColours does.
    EXPECT_EQ(sprite.getForeground(), (zn::DrawingColor{255, 0, 0, 255}));
    sprite.setForeground(zn::DrawingColor{1, 2, 3, 255});
    EXPECT_TRUE(sprite.hasForeground());
    EXPECT_EQ(sprite.getForeground(), (zn::DrawingColor{1, 2, 3, 255}));
    // Giving a foreground leaves the named colour as it was.
    EXPECT_EQ(sprite.getColor(), zn::Color::RED);
}

struct CodePointDrawingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(Sprite&);
    bool drawsCodePoints;
};

// Shows the case by its name in test listings.
void PrintTo(const CodePointDrawingCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteDrawing : public ::testing::TestWithParam<CodePointDrawingCase> {};

TEST_P(SpriteDrawing, IsByCodePointOnlyWithRgbABackgroundOrCodePointsBeyondAscii) {
    // Room for one frame, which the FrameBeyondItsRoom case relies on.
    Sprite sprite(1);
    GetParam().change(sprite);
    EXPECT_EQ(sprite.drawsCodePoints(), GetParam().drawsCodePoints);
}

// The last argument names each test after its case, so case names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDrawing,
    ::testing::Values(CodePointDrawingCase{"New", [](Sprite&) {}, false},
                      CodePointDrawingCase{"NamedColorAndBytes",
                                           [](Sprite& s) {
                                               s.setColor(zn::Color::CYAN);
                                               // A byte above 127 does not count as a code point
                                               // beyond ASCII.
                                               s.pushFrame(Frame(2, 1, std::string("a\xB0")));
                                           },
                                           false},
                      CodePointDrawingCase{"AsciiCodePoints",
                                           [](Sprite& s) { s.pushFrame(Frame(1, 1, U"a")); }, false},
                      CodePointDrawingCase{"TransparentBackground",
                                           [](Sprite& s) { s.setBackground(zn::TRANSPARENT); }, false},
                      CodePointDrawingCase{"FrameBeyondItsRoom",
                                           [](Sprite& s) {
                                               s.pushFrame(Frame(1, 1, "a"));
                                               // Dropped because the sprite is full, so its code
                                               // point must not affect the result.
                                               s.pushFrame(Frame(1, 1, U"\u2500"));
                                           },
                                           false},
                      CodePointDrawingCase{"RgbColor",
                                           [](Sprite& s) {
                                               s.setForeground(zn::DrawingColor{9, 9, 9, 255});
                                           },
                                           true},
                      CodePointDrawingCase{"Background",
                                           [](Sprite& s) {
                                               // Opaque black still counts as a background, unlike
                                               // zn::TRANSPARENT above.
                                               s.setBackground(zn::DrawingColor{0, 0, 0, 255});
                                           },
                                           true},
                      CodePointDrawingCase{"CodePointBeyondAscii",
                                           [](Sprite& s) { s.pushFrame(Frame(1, 1, U"\u2500")); }, true}),
    [](const ::testing::TestParamInfo<CodePointDrawingCase>& info) { return std::string(info.param.name); });

} // namespace
