// The guide's smallest game, built by guide_game_build from nothing but the guide's text, against the engine
// as installed, and played as the guide says: started from the folder that holds its font, it shows "Hello"
// in the middle of the window until Escape ends it.
#include "Eventually.h"
#include "PlayedProgram.h"

#include <string>
#include <vector>

namespace {

// The text of a bordered view object without a value, centred in the view: a blank, the label, a blank.
std::vector<ExpectedCell> labelInTheMiddle(const std::string& label) {
    const std::string text = " " + label + " ";
    const float first = place::CENTRE.getX() - static_cast<float>(text.size() / 2);
    std::vector<ExpectedCell> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cells.push_back({first + static_cast<float>(i), static_cast<int>(place::CENTRE.getY()), text[i],
                         zn::Color::WHITE});
    }
    return cells;
}

const sf::IntRect WHOLE_WINDOW = cellsArea(0.0f, 80.0f, 0, 23);
const sf::IntRect MIDDLE_ROW = cellsArea(0.0f, 80.0f, 12, 12);

} // namespace

class GuideGame : public PlayedProgram {
protected:
    GuideGame() : PlayedProgram(GUIDE_GAME_RUN_DIR, "hello", "Zentho") {}
};

TEST_F(GuideGame, ShowsHelloInTheMiddleUntilEscapeEndsIt) {
    startWithFocus();
    const std::vector<ExpectedCell> hello = labelInTheMiddle("Hello");
    sf::Image shown;
    EXPECT_TRUE(eventually([&] { return differingCells(shown = picture(), hello).empty(); }))
        << "no Hello in the middle of the window";
    // Nothing else: every white pixel is on the middle row.
    EXPECT_GT(pixelsOf(shown, MIDDLE_ROW, zn::Color::WHITE), 0);
    EXPECT_EQ(pixelsOf(shown, WHOLE_WINDOW, zn::Color::WHITE), pixelsOf(shown, MIDDLE_ROW, zn::Color::WHITE));

    press("Escape");
    EXPECT_EQ(program.exitStatus(), 0);
}
