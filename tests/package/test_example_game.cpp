// Basket, the example game in examples/basket/, built by package_example_build against the engine as
// installed (nothing of this build's own engine), and played as a player does: keys pressed through XTest,
// the window read from the screen.
#include "Eventually.h"
#include "LogFile.h"
#include "PlayedProgram.h"
#include "ReplayCheck.h"
#include "XInput.h"

#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

namespace {

const char* const BASKET_SPRITE = BASKET_RUN_DIR "/sprites/basket-spr.txt";
// Where the basket starts: the middle of the window's last rows.
const zn::Vector BASKET_START(40.0f, 22.0f);
// The row of the hint shown until Space starts the round.
const sf::IntRect HINT_ROW = cellsArea(0.0f, 80.0f, 12, 12);
const sf::IntRect WHOLE_WINDOW = cellsArea(0.0f, 80.0f, 0, 23);

// The pixels of the one-digit value of a bordered display: the cell before its closing blank.
sf::IntRect valueArea(const std::string& label, zn::Color color, const zn::Vector& place) {
    const std::vector<ExpectedCell> cells = cellsOfViewText(label, "0", color, place);
    const ExpectedCell& value = cells[cells.size() - 2];
    return glyphArea(value.x, value.row);
}

const sf::IntRect CAUGHT_VALUE = valueArea("Caught", zn::Color::GREEN, place::TOP_LEFT);
const sf::IntRect MISSED_VALUE = valueArea("Missed", zn::Color::RED, place::TOP_RIGHT);

} // namespace

class ExampleGame : public PlayedProgram {
protected:
    ExampleGame() : PlayedProgram(BASKET_RUN_DIR, "basket", "Basket") {}

    // Starts the game with the arguments and waits for the basket from its own sprite file at the bottom of
    // the window; false when it does not come, with `start` the window's picture then.
    bool startWithTheBasket(const std::vector<std::string>& arguments, sf::Image* start) {
        const std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(BASKET_SPRITE, "basket"));
        if (!sprite) {
            return false;
        }
        const std::vector<ExpectedCell> basket =
            cellsOfFrame(sprite->getFrame(0), sprite->getColor(), BASKET_START);
        startWithFocus(arguments);
        return eventually([&] { return differingCells(*start = picture(), basket).empty(); });
    }
};

TEST_F(ExampleGame, CatchesTheFirstLetterMovesMissesAndEndsOnEscape) {
    // Before Space nothing falls: the basket from its own sprite file, both counts at 0, the hint.
    sf::Image start;
    ASSERT_TRUE(startWithTheBasket({}, &start)) << "no basket at the bottom of the window";
    EXPECT_TRUE(showsText(start, "Caught", "#", zn::Color::GREEN, place::TOP_LEFT));
    EXPECT_TRUE(showsText(start, "Missed", "#", zn::Color::RED, place::TOP_RIGHT));
    EXPECT_GT(pixelsOf(start, HINT_ROW, zn::Color::WHITE), 0);
    EXPECT_EQ(pixelsOf(start, WHOLE_WINDOW, zn::Color::CYAN), 0) << "a letter falls before the start";

    // Space starts the round: the hint goes, and the first letter falls straight into the still basket.
    press("space");
    EXPECT_TRUE(eventually([&] { return pixelsOf(picture(), HINT_ROW, zn::Color::WHITE) == 0; }));
    EXPECT_TRUE(eventually([&] { return !sameShapeIn(start, picture(), CAUGHT_VALUE, zn::Color::GREEN); },
                           std::chrono::seconds(20)))
        << "the first letter was not caught";

    // The left arrow held moves the basket left.
    pressKey("Left");
    EXPECT_TRUE(eventually([&] { return movementOf(start, picture(), zn::Color::YELLOW, false) < 0; }));
    releaseKey("Left");

    // Letters fall anywhere from then on: one soon misses the basket.
    EXPECT_TRUE(eventually([&] { return !sameShapeIn(start, picture(), MISSED_VALUE, zn::Color::RED); },
                           std::chrono::seconds(60)))
        << "no letter was missed";

    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);
    const std::string log = readLogFile();
    EXPECT_TRUE(
        std::regex_match(log, std::regex("ResourceManager: loading sprite file: sprites/basket-spr.txt\n"
                                         "Letters caught: [1-9][0-9]*\n")))
        << log;
}

// A round played with --record leaves its input and the checkpoints of its world in the file; --check plays
// it back without a window and finds the world the same at every checkpoint, and names where it departs once
// a letter's recorded place is changed.
TEST_F(ExampleGame, ARoundRecordedChecksTheSameAndAChangedOneDeparts) {
    // In the working directory that the program's run directory made.
    const std::string recording = std::filesystem::absolute("round.rec").string();
    sf::Image start;
    ASSERT_TRUE(startWithTheBasket({"--record", recording}, &start))
        << "no basket at the bottom of the window";
    press("space");
    EXPECT_TRUE(eventually([&] { return !sameShapeIn(start, picture(), CAUGHT_VALUE, zn::Color::GREEN); },
                           std::chrono::seconds(20)))
        << "the first letter was not caught";
    pressKey("Left");
    EXPECT_TRUE(eventually([&] { return movementOf(start, picture(), zn::Color::YELLOW, false) < 0; }));
    releaseKey("Left");
    press("Escape");
    ASSERT_EQ(program.exitStatus(), 0);

    const ReplayCheck same = checkReplayWith(BASKET_RUN_DIR, "basket", {"--check"}, recording);
    EXPECT_EQ(same.status, 0) << same.output << same.errors;
    EXPECT_EQ(same.output, "same\n");

    std::ifstream file(recording);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::smatch fell;
    ASSERT_TRUE(std::regex_search(text, fell, std::regex("\nnew (\\d+) Letter x (f[0-9a-f]{8})"))) << text;
    std::ofstream("changed.rec") << std::regex_replace(text, std::regex(fell[0].str()),
                                                       "\nnew " + fell[1].str() + " Letter x f00000000",
                                                       std::regex_constants::format_first_only);
    const ReplayCheck changed = checkReplayWith(BASKET_RUN_DIR, "basket", {"--check"}, "changed.rec");
    EXPECT_EQ(changed.status, 1) << changed.output << changed.errors;
    EXPECT_TRUE(std::regex_match(changed.output, std::regex("departs after step \\d+: Letter " +
                                                            fell[1].str() + "'s x is .* \\(" + fell[2].str() +
                                                            "\\), not the recording's 0 \\(f00000000\\)\n")))
        << changed.output;
}
