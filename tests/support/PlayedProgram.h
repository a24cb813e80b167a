#pragma once

#include "CellPicture.h"
#include "PresentedFrames.h"
#include "StagedProgram.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// Places in the view, in cells, where the game's pages and texts stand: the centres of its pages and the
// places of its head-up displays.
namespace place {
const zn::Vector CENTRE(80.0f * 3.0f / 6.0f, 12.0f);
const zn::Vector TOP_LEFT(80.0f / 6.0f, 1.0f);
const zn::Vector TOP_CENTRE(80.0f * 3.0f / 6.0f, 1.0f);
const zn::Vector TOP_RIGHT(80.0f * 5.0f / 6.0f, 1.0f);
const zn::Vector BOTTOM_LEFT(80.0f / 6.0f, 23.0f);
const zn::Vector BOTTOM_RIGHT(80.0f * 5.0f / 6.0f, 23.0f);
} // namespace place

// Parts of the window where the head-up displays stand: thirds of the top and bottom rows.
namespace area {
const sf::IntRect TOP_CENTRE = cellsArea(80.0f / 3.0f, 160.0f / 3.0f, 1, 1);
const sf::IntRect TOP_RIGHT = cellsArea(160.0f / 3.0f, 80.0f, 1, 1);
const sf::IntRect BOTTOM_LEFT = cellsArea(0.0f, 80.0f / 3.0f, 23, 23);
const sf::IntRect BOTTOM_RIGHT = cellsArea(160.0f / 3.0f, 80.0f, 23, 23);
const sf::IntRect BOTTOM_ROW = cellsArea(0.0f, 80.0f, 23, 23);
} // namespace area

// The game's pages, named by the sprite file that draws them.
namespace page {
const char* const TITLE = "gamestart-spr.txt";
const char* const INSTRUCTIONS = "instructions-spr.txt";
const char* const SELECT = "character_select_0-spr.txt";
const char* const SELECT_SPARKIT = "character_select_1-spr.txt";
const char* const SELECT_DASHEL = "character_select_2-spr.txt";
const char* const SELECT_MOLDEN = "character_select_3-spr.txt";
const char* const SPARKIT_GUIDE = "sparkit_guide-spr.txt";
const char* const DASHEL_GUIDE = "dashel_guide-spr.txt";
const char* const MOLDEN_GUIDE = "molden_guide-spr.txt";
const char* const GAME_OVER = "gameover-spr.txt";
} // namespace page

// A test that uses the shipped program (or another game built on the engine) as a player does, in an X
// server of its own: keys pressed on the keyboard, the window read from the screen. The program is killed
// afterwards if it still runs.
class PlayedProgram : public ::testing::Test {
protected:
    PlayedProgram();
    // Plays the program at this path, started from an empty working directory.
    explicit PlayedProgram(const std::string& programFile);
    // Plays the program `programName` of the staged run directory `stagedDir`, whose window has this title.
    PlayedProgram(const std::string& stagedDir, const std::string& programName,
                  const std::string& windowTitle);

    // Starts the program with the arguments and gives its window the keyboard focus once it is on screen.
    void startWithFocus(const std::vector<std::string>& arguments = {});
    // Starts the program and waits for the title page, with the keyboard focus on the window.
    void startAtTheTitlePage();
    // What the window shows now; an empty picture while there is no window on screen.
    sf::Image picture() const;
    // Presses and releases a key (an X keysym name such as "c", "F1" or "Left").
    void press(const std::string& keysym) const;
    // Whether, within the bound, the window shows the page drawn by the sprite file, in any of its frames.
    ::testing::AssertionResult
    eventuallyShows(const std::string& spriteFile,
                    std::chrono::milliseconds bound = std::chrono::seconds(10)) const;
    // The same, with the cells `over` (a notice, a mark) drawn over the page.
    ::testing::AssertionResult
    eventuallyShowsWith(const std::string& spriteFile, const std::vector<ExpectedCell>& over,
                        std::chrono::milliseconds bound = std::chrono::seconds(10)) const;
    // Asks the window to close as its close button does, once it is on screen.
    void closeTheWindow() const;
    // From the title page: chooses a creature with its key on the select page and starts play, pressing P
    // that many times in quick succession.
    void startPlaying(const std::string& choice, int pressesOfP = 1) const;
    // Presses an attack's key during play and waits for the cooldown display in the area to change; what
    // the window shows then.
    sf::Image useAttack(const std::string& key, const sf::IntRect& display) const;

    // Whether the program presented a frame in its window since the last call; false on the first call.
    bool drewAFrame() { return m_frames.drawnSinceAsked(); }

    StagedProgram program;

private:
    // The title the program gives its window, by which the X server's windows are searched.
    std::string m_windowTitle;
    PresentedFrames m_frames;
};

// Whether the picture shows the page drawn by the sprite file, in any of its frames, with the cells `over`
// drawn over it.
bool showsPage(const sf::Image& picture, const std::string& spriteFile,
               const std::vector<ExpectedCell>& over);

// Whether the picture shows the bordered text of a display, label and value, in the colour at the place.
// A value of '#' characters stands for any number of that many digits.
bool showsText(const sf::Image& picture, const std::string& label, const std::string& value, zn::Color color,
               const zn::Vector& place);

// Whether the picture shows the label with a number of one to four digits, whichever it is.
bool showsNumber(const sf::Image& picture, const std::string& label, zn::Color color,
                 const zn::Vector& place);
