// The build-time tool that paints the game's icon from a creature's sprite: each character of the sprite's
// first frame in its own cell, of the game's shape, in the sprite's colour on black, centred in a square.
#include "LogFile.h"
#include "TempWorkDir.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

const char* const FONT_FILE = ZENTHO_RUN_DIR "/zn-font.ttf";

// Runs the painter; its exit status, or -1 if it did not exit by itself. Its standard error goes to
// "painter-errors.txt".
int paint(const std::string& sprite, const std::string& size, const std::string& output,
          const std::string& font = FONT_FILE) {
    const std::string command = std::string(ZENTHO_ICON) + " '" + sprite + "' '" + font + "' '" + size +
                                "' '" + output + "' 2>painter-errors.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sprite file of one 3 x 3 frame that holds '#' in one cell, red.
std::string oneCharacterSprite(int column, int row) {
    std::string frame;
    for (int y = 0; y < 3; ++y) {
        std::string line = "   ";
        if (y == row) {
            line[static_cast<std::size_t>(column)] = '#';
        }
        frame += line + "\n";
    }
    return "<HEADER>\nframes 1\nheight 3\nwidth 3\ncolor red\nslowdown 1\n</HEADER>\n<BODY>\n" + frame +
           "end\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";
}

bool isLit(sf::Color c) {
    return c.r != 0 || c.g != 0 || c.b != 0;
}

// The smallest rectangle around the picture's lit pixels; empty if none is lit.
sf::IntRect litBox(const sf::Image& picture) {
    int left = static_cast<int>(picture.getSize().x), top = static_cast<int>(picture.getSize().y);
    int right = -1, bottom = -1;
    for (unsigned int y = 0; y < picture.getSize().y; ++y) {
        for (unsigned int x = 0; x < picture.getSize().x; ++x) {
            if (isLit(picture.getPixel(x, y))) {
                left = std::min(left, static_cast<int>(x));
                right = std::max(right, static_cast<int>(x));
                top = std::min(top, static_cast<int>(y));
                bottom = std::max(bottom, static_cast<int>(y));
            }
        }
    }
    return right < 0 ? sf::IntRect() : sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// Whether every pixel is black or a shade of the colour: the colour scaled by one coverage.
::testing::AssertionResult onlyShadesOf(const sf::Image& picture, sf::Color colour) {
    for (unsigned int y = 0; y < picture.getSize().y; ++y) {
        for (unsigned int x = 0; x < picture.getSize().x; ++x) {
            const sf::Color c = picture.getPixel(x, y);
            const int strength = std::max({c.r, c.g, c.b});
            const auto shade = [strength](sf::Uint8 full) { return full * strength / 255; };
            if (c.a != 255 || std::abs(c.r - shade(colour.r)) > 1 || std::abs(c.g - shade(colour.g)) > 1 ||
                std::abs(c.b - shade(colour.b)) > 1) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << int(c.r) << ", " << int(c.g) << ", "
                       << int(c.b) << ", " << int(c.a);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class IconPainter : public ::testing::Test {
protected:
    sf::Image painted(const std::string& sprite, int size) {
        EXPECT_EQ(paint(sprite, std::to_string(size), "icon.png"), 0) << readFile("painter-errors.txt");
        sf::Image picture;
        EXPECT_TRUE(picture.loadFromFile("icon.png"));
        return picture;
    }

    TempWorkDir dir;
};

TEST_F(IconPainter, PaintsTheCreatureInItsColourOnBlackAtEverySize) {
    for (int size : {64, 256}) {
        SCOPED_TRACE(size);
        const sf::Image picture = painted(ZENTHO_SOURCE_DIR "/sprites/sparkit-spr.txt", size);
        ASSERT_EQ(picture.getSize(), sf::Vector2u(size, size));
        EXPECT_TRUE(onlyShadesOf(picture, sf::Color::Yellow));
        // The art stands inside a margin of a sixteenth of the side, centred.
        const sf::IntRect lit = litBox(picture);
        EXPECT_GE(lit.left, size / 16);
        EXPECT_GE(lit.top, size / 16);
        EXPECT_LE(lit.left + lit.width, size - size / 16);
        EXPECT_LE(lit.top + lit.height, size - size / 16);
        EXPECT_GT(lit.width, size / 2);
        EXPECT_GT(lit.height, size / 2);
    }
}

TEST_F(IconPainter, EachCharacterLandsInItsOwnCellOfTheGamesShape) {
    // A 3 x 3 frame fills the 224 pixels inside the margins of a 256-pixel picture in height: cells 74.7
    // pixels high and, 12.8 to 32 as in the game, 29.9 wide.
    const float cellWidth = 224.0f / 3.0f * 12.8f / 32.0f;
    const float cellHeight = 224.0f / 3.0f;
    sf::IntRect boxes[3];
    for (int i = 0; i < 3; ++i) {
        dir.writeFile("one.txt", oneCharacterSprite(i, i));
        const sf::Image picture = painted("one.txt", 256);
        EXPECT_TRUE(onlyShadesOf(picture, sf::Color::Red));
        boxes[i] = litBox(picture);
        ASSERT_GT(boxes[i].width, 0) << "nothing painted for cell " << i;
    }
    // The middle cell is the picture's middle.
    EXPECT_NEAR(boxes[1].left + boxes[1].width / 2.0f, 128.0f, 6.0f);
    EXPECT_NEAR(boxes[1].top + boxes[1].height / 2.0f, 128.0f, 6.0f);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].left - boxes[0].left, i * cellWidth, 1.5f);
        EXPECT_NEAR(boxes[i].top - boxes[0].top, i * cellHeight, 1.5f);
        EXPECT_EQ(boxes[i].width, boxes[0].width);
    }
}

struct Refusal {
    const char* name;
    const char* sprite;
    const char* size;
    const char* font;
    const char* says;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class IconPainterRefusal : public IconPainter, public ::testing::WithParamInterface<Refusal> {};

TEST_P(IconPainterRefusal, FailsWithTheReasonAndWritesNothing) {
    dir.writeFile("broken.txt", "<HEADER>\nframes 1\n");
    const Refusal& refusal = GetParam();
    EXPECT_EQ(paint(refusal.sprite, refusal.size, "icon.png", refusal.font), 1);
    EXPECT_EQ(readFile("painter-errors.txt"), std::string("zentho_icon: ") + refusal.says + "\n");
    EXPECT_FALSE(std::filesystem::exists("icon.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IconPainterRefusal,
    ::testing::Values(
        Refusal{"MissingSprite", "none.txt", "64", FONT_FILE, "cannot read the sprite file none.txt"},
        Refusal{"BrokenSprite", "broken.txt", "64", FONT_FILE, "cannot read the sprite file broken.txt"},
        Refusal{"MissingFont", ZENTHO_SOURCE_DIR "/sprites/sparkit-spr.txt", "64", "none.ttf",
                "cannot load the font none.ttf"},
        Refusal{"SizeTooSmall", ZENTHO_SOURCE_DIR "/sprites/sparkit-spr.txt", "8", FONT_FILE,
                "the size must be from 16 to 1024 pixels, not 8"},
        Refusal{"SizeNotANumber", ZENTHO_SOURCE_DIR "/sprites/sparkit-spr.txt", "big", FONT_FILE,
                "the size must be from 16 to 1024 pixels, not big"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

} // namespace
