/*
 * Plays a game through its keyboard and window and judges its state from pictures of that window.
 * A test starts the program, gives its window the focus, then sends keys and polls fresh pictures
 * until one matches the cells expected of a page or a text. The expected pages come from the
 * sprite files under ZENTHO_RUN_DIR, read once with the engine's own reader, and a match with any
 * one frame of a page is enough. The steps build on each other: startPlaying() needs the title
 * page on screen with the focus on the window, and useAttack() needs play to have begun.
 */
#include "PlayedProgram.h"

#include "Eventually.h"
#include "XInput.h"
#include "XScreen.h"

#include <zn/DisplayManager.h>
#include <zn/Sprite.h>
#include <zn/SpriteFile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace {

// The cells of every frame of the sprite file, centred in the view; read once per file.
const std::vector<std::vector<ExpectedCell>>& framesOf(const std::string& spriteFile) {
    // Callers hold references into this map while it may still grow; std::map does not move its
    // elements on insertion, so they stay valid.
    static std::map<std::string, std::vector<std::vector<ExpectedCell>>> cache;
    auto found = cache.find(spriteFile);
    if (found == cache.end()) {
        const std::string path = (std::filesystem::path(ZENTHO_RUN_DIR) / "sprites" / spriteFile).string();
        const std::unique_ptr<zn::Sprite> sprite(zn::readSpriteFile(path, spriteFile));
        std::vector<std::vector<ExpectedCell>> frames;
        // A file that gives no sprite is cached as an empty list, so it is not read again.
        for (int i = 0; sprite && i < sprite->getFrameCount(); ++i) {
            frames.push_back(cellsOfFrame(sprite->getFrame(i), sprite->getColor(), place::CENTRE));
        }
        found = cache.emplace(spriteFile, frames).first;
    }
    return found->second;
}

// The cells of the page with the cells `over` drawn over it.
std::vector<ExpectedCell> overlaid(const std::vector<ExpectedCell>& page,
                                   const std::vector<ExpectedCell>& over) {
    std::vector<ExpectedCell> cells;
    for (const ExpectedCell& cell : page) {
        // Positions are floats, so cells of one row count as the same when less than half a column
        // apart: 40.0 and 40.4 do, 40.0 and 40.5 do not. Dropping the covered cell keeps the
        // comparison from expecting two characters in one place.
        const bool covered = std::any_of(over.begin(), over.end(), [&](const ExpectedCell& top) {
            return top.row == cell.row && std::abs(top.x - cell.x) < 0.5f;
        });
        if (!covered) {
            cells.push_back(cell);
        }
    }
    cells.insert(cells.end(), over.begin(), over.end());
    return cells;
}

// The fewest cells in which the picture differs from any frame of the page with the cells `over` drawn over
// it.
std::size_t fewestDifferingCells(const sf::Image& picture, const std::string& spriteFile,
                                 const std::vector<ExpectedCell>& over) {
    // Starts at every cell of the 24 x 80 view. A sprite file without frames therefore yields
    // 1920, not 0, and never passes for a page that is shown.
    std::size_t fewest = 24 * 80;
    for (const std::vector<ExpectedCell>& frame : framesOf(spriteFile)) {
        fewest = std::min(fewest, differingCells(picture, overlaid(frame, over)).size());
    }
    return fewest;
}

} // namespace

bool showsPage(const sf::Image& picture, const std::string& spriteFile,
               const std::vector<ExpectedCell>& over) {
    return fewestDifferingCells(picture, spriteFile, over) == 0;
}

void PlayedProgram::startWithFocus(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(program.start(arguments));
    ASSERT_TRUE(eventually([this] { return focusWindowTitled(m_windowTitle); })) << "no window";
}

void PlayedProgram::startAtTheTitlePage() {
    startWithFocus();
    ASSERT_TRUE(eventuallyShows(page::TITLE));
}

// m_frames is built from m_windowTitle, which must stay declared before it, since members are
// initialised in order of declaration.
PlayedProgram::PlayedProgram() : m_windowTitle(zn::WINDOW_TITLE), m_frames(m_windowTitle) {}

PlayedProgram::PlayedProgram(const std::string& stagedDir, const std::string& programName,
                             const std::string& windowTitle)
    : program(stagedDir, programName), m_windowTitle(windowTitle), m_frames(m_windowTitle) {}

PlayedProgram::PlayedProgram(const std::string& programFile)
    : program(programFile), m_windowTitle(zn::WINDOW_TITLE), m_frames(m_windowTitle) {}

sf::Image PlayedProgram::picture() const {
    sf::Image shown;
    pictureOfWindowTitled(m_windowTitle, shown);
    return shown;
}

void PlayedProgram::press(const std::string& keysym) const {
    pressKey(keysym);
    releaseKey(keysym);
}

::testing::AssertionResult PlayedProgram::eventuallyShows(const std::string& spriteFile,
                                                          std::chrono::milliseconds bound) const {
    return eventuallyShowsWith(spriteFile, {}, bound);
}

::testing::AssertionResult PlayedProgram::eventuallyShowsWith(const std::string& spriteFile,
                                                              const std::vector<ExpectedCell>& over,
                                                              std::chrono::milliseconds bound) const {
    std::size_t differing = 0;
    // The lambda stores each poll's count in differing, so a failure reports the last picture
    // looked at.
    if (eventually([&] { return (differing = fewestDifferingCells(picture(), spriteFile, over)) == 0; },
                   bound)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the window does not show " << spriteFile << ": " << differing << " cells differ";
}

void PlayedProgram::closeTheWindow() const {
    ASSERT_TRUE(eventually([this] { return closeWindowTitled(m_windowTitle); }));
}

void PlayedProgram::startPlaying(const std::string& choice, int pressesOfP) const {
    press("c");
    ASSERT_TRUE(eventuallyShows(page::SELECT));
    press(choice);
    ASSERT_TRUE(eventuallyShows(page::TITLE));
    // No wait between the presses, so that they arrive in quick succession; only the score
    // appearing afterwards tells that play has begun.
    for (int i = 0; i < pressesOfP; ++i) {
        press("p");
    }
    ASSERT_TRUE(eventually([&] {
        return showsNumber(picture(), "Points", zn::Color::YELLOW, place::TOP_RIGHT);
    })) << "no score: play has not started";
}

sf::Image PlayedProgram::useAttack(const std::string& key, const sf::IntRect& display) const {
    // Taken before the key goes down, or the cooldown could already have changed in the picture
    // compared against.
    const sf::Image before = picture();
    sf::Image after;
    press(key);
    // Expects rather than asserts, because GoogleTest's fatal assertions need a function returning
    // void. The picture that ends the wait is the one returned, so the caller sees the very change
    // that was detected.
    EXPECT_TRUE(eventually([&] {
        return !sameShapeIn(before, after = picture(), display, zn::Color::GREEN);
    })) << key
        << " changed no cooldown";
    return after;
}

bool showsText(const sf::Image& picture, const std::string& label, const std::string& value, zn::Color color,
               const zn::Vector& place) {
    return differingCells(picture, cellsOfViewText(label, value, color, place)).empty();
}

bool showsNumber(const sf::Image& picture, const std::string& label, zn::Color color,
                 const zn::Vector& place) {
    // One pattern per length, since each '#' stands for one digit: a score of 250 is met by "###".
    for (const char* digits : {"#", "##", "###", "####"}) {
        if (showsText(picture, label, digits, color, place)) {
            return true;
        }
    }
    return false;
}
