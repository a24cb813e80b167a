// The game's art and sound: every file of the resource table loads, the sprites have the sizes that play
// depends on, the sound files have their shape, and the synthesizer writes the same sounds on every run.

#include "LogFile.h"
#include "TempWorkDir.h"
#include "resources/Resources.h"

#include <zn/Color.h>
#include <zn/LogManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const SPRITE_LABELS[] = {"sparkit",
                                     "dashel",
                                     "molden",
                                     "dirt",
                                     "gamestart",
                                     "gameover",
                                     "instructions",
                                     "obstacleRec",
                                     "obstacleHorizontal",
                                     "obstacleVertical",
                                     "snareball",
                                     "wall_horizontal",
                                     "wall_vertical",
                                     "arcbolt_horiz",
                                     "arcbolt_vert",
                                     "pulsering",
                                     "flurrystar",
                                     "rock",
                                     "staticore",
                                     "charselect0",
                                     "charselect1",
                                     "charselect2",
                                     "charselect3",
                                     "sparkitguide",
                                     "dashelguide",
                                     "moldenguide"};
const char* const SOUND_LABELS[] = {"arcbolt", "pulsering",   "flurrystar", "dashstrike",
                                    "burrow",  "bouldercage", "gameover",   "hit"};
const char* const MUSIC_LABELS[] = {"battle", "menu"};

// The files that the synthesizer writes: eight effects and two tracks that the game loops.
struct SoundFile {
    const char* name;
    bool loops;
};
const SoundFile SOUND_FILES[] = {
    {"arcbolt.wav", false}, {"pulsering.wav", false},   {"flurrystar.wav", false}, {"dashstrike.wav", false},
    {"burrow.wav", false},  {"bouldercage.wav", false}, {"gameover.wav", false},   {"hit.wav", false},
    {"battle.wav", true},   {"menu.wav", true}};

const std::string LOADING_MESSAGE = "ResourceManager: loading sprite file: ";

// Loads the whole resource table as the game does at start-up, from a fresh working directory that holds
// the repository's sprites and the sounds that the build wrote.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(ZENTHO_SOURCE_DIR "/sprites", "sprites");
        std::filesystem::create_directory_symlink(ZENTHO_RUN_DIR "/sounds", "sounds");
        startFreshLog();
        loadResources();
    }
    void TearDown() override { resources.stop(); }

    // The sprite loaded under the label; the test fails at once if there is none.
    const zn::Sprite& sprite(const std::string& label) const {
        const zn::Sprite* found = resources.getSprite(label);
        if (found == nullptr) {
            throw std::runtime_error("no sprite " + label);
        }
        return *found;
    }

    TempWorkDir dir;
    zn::ResourceManager& resources = zn::ResourceManager::instance();
};

// How far apart two sprites' boxes are when b's centre stands (dx, dy) cells from a's: the larger of the
// gaps along the two axes. Boxes include their edges, so they touch at 0 and overlap below it.
float gapBetween(const zn::Sprite& a, const zn::Sprite& b, float dx, float dy) {
    float gapX = std::abs(dx) - (a.getWidth() + b.getWidth()) * 0.5f;
    float gapY = std::abs(dy) - (a.getHeight() + b.getHeight()) * 0.5f;
    return std::max(gapX, gapY);
}

TEST_F(AssetsTest, EveryResourceLoadsAndTheLogOnlyAnnouncesTheSpriteFiles) {
    std::istringstream log(readLogFile());
    std::string line;
    int announcements = 0;
    while (std::getline(log, line)) {
        EXPECT_EQ(line.substr(0, LOADING_MESSAGE.size()), LOADING_MESSAGE);
        ++announcements;
    }
    EXPECT_EQ(announcements, static_cast<int>(std::size(SPRITE_LABELS)));

    for (const char* label : SPRITE_LABELS) {
        const zn::Sprite* loaded = resources.getSprite(label);
        ASSERT_NE(loaded, nullptr) << label;
        EXPECT_GE(loaded->getFrameCount(), 1) << label;
        EXPECT_TRUE(zn::isNamedColor(loaded->getColor())) << label;
    }
    for (const char* label : SOUND_LABELS) {
        EXPECT_NE(resources.getSound(label), nullptr) << label;
    }
    for (const char* label : MUSIC_LABELS) {
        EXPECT_NE(resources.getMusic(label), nullptr) << label;
    }
}

TEST_F(AssetsTest, WallsCloseTheArenaExactly) {
    struct Case {
        const char* label;
        int width;
        int height;
    };
    for (const Case& wall : {Case{"wall_horizontal", 230, 1}, Case{"wall_vertical", 1, 62}}) {
        EXPECT_EQ(sprite(wall.label).getWidth(), wall.width) << wall.label;
        EXPECT_EQ(sprite(wall.label).getHeight(), wall.height) << wall.label;
    }
}

TEST_F(AssetsTest, PagesFitTheScreen) {
    struct Case {
        const char* label;
        int maxHeight;
    };
    // The game-over page stands over the field while the final score shows on the screen's second row,
    // so it keeps the top three rows free: centred on row 12, it may be 18 rows high.
    const Case pages[] = {{"gamestart", 24},    {"instructions", 24}, {"charselect0", 24},
                          {"charselect1", 24},  {"charselect2", 24},  {"charselect3", 24},
                          {"sparkitguide", 24}, {"dashelguide", 24},  {"moldenguide", 24},
                          {"gameover", 18}};
    for (const Case& page : pages) {
        EXPECT_LE(sprite(page.label).getWidth(), 80) << page.label;
        EXPECT_LE(sprite(page.label).getHeight(), page.maxHeight) << page.label;
    }
}

TEST_F(AssetsTest, SelectPagesAreOnePageMarkedFourWays) {
    const char* const labels[] = {"charselect0", "charselect1", "charselect2", "charselect3"};
    for (const char* label : labels) {
        EXPECT_EQ(sprite(label).getWidth(), sprite(labels[0]).getWidth()) << label;
        EXPECT_EQ(sprite(label).getHeight(), sprite(labels[0]).getHeight()) << label;
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            EXPECT_TRUE(sprite(labels[i]).getFrame(0).getText() != sprite(labels[j]).getFrame(0).getText())
                << labels[i] << " and " << labels[j] << " look the same";
        }
    }
}

TEST_F(AssetsTest, ThingsPlacedNextToEachOtherStayClear) {
    struct Case {
        const char* a;
        const char* b;
        float dx;
        float dy;
        const char* why;
    };
    const Case cases[] = {
        {"sparkit", "obstacleRec", 20, 0, "the creature starts 20 cells left of the central block"},
        {"dashel", "obstacleRec", 20, 0, "the creature starts 20 cells left of the central block"},
        {"molden", "obstacleRec", 20, 0, "the creature starts 20 cells left of the central block"},
        {"molden", "rock", 12, 0, "a solid rock set beside Molden must not trap it"},
        {"molden", "rock", 0, 8, "a solid rock set above or below Molden must not trap it"},
        {"dirt", "rock", 12, 0, "the rock may be set while Molden is burrowed"},
        {"dirt", "rock", 0, 8, "the rock may be set while Molden is burrowed"},
        {"dashel", "flurrystar", 14, 0, "a star that starts on the solid creature cannot fly off"},
        {"dashel", "flurrystar", 0, 6, "a star that starts on the solid creature cannot fly off"},
        {"snareball", "wall_vertical", 4, 0, "an enemy turns tangible 4 cells inside a side wall"},
        {"snareball", "wall_horizontal", 0, 3, "an enemy turns tangible 3 cells inside the top wall"},
        {"staticore", "wall_vertical", 4, 0, "an enemy turns tangible 4 cells inside a side wall"},
        {"staticore", "wall_horizontal", 0, 3, "an enemy turns tangible 3 cells inside the top wall"},
    };
    for (const Case& c : cases) {
        EXPECT_GT(gapBetween(sprite(c.a), sprite(c.b), c.dx, c.dy), 0.0f)
            << c.a << " / " << c.b << ": " << c.why;
    }
}

TEST_F(AssetsTest, ArcboltsCoverTheGroundUpToSparkit) {
    struct Case {
        const char* bolt;
        float dx;
        float dy;
    };
    // Bolts stand 20 columns to the side (2 rows off centre) or 8 rows above or below; at most one cell
    // may be left uncovered between the creature and a bolt.
    for (const Case& c : {Case{"arcbolt_horiz", 20, 2}, Case{"arcbolt_vert", 3, 8}}) {
        EXPECT_LE(gapBetween(sprite("sparkit"), sprite(c.bolt), c.dx, c.dy), 1.0f) << c.bolt;
    }
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(SoundFilesTest, EachHasTheShapeOfItsUse) {
    for (const SoundFile& c : SOUND_FILES) {
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile(std::string(ZENTHO_RUN_DIR "/sounds/") + c.name)) << c.name;
        std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
        ASSERT_EQ(file.read(samples.data(), samples.size()), samples.size()) << c.name;
        ASSERT_GE(samples.size(), 2u) << c.name;

        float seconds = file.getDuration().asSeconds();
        if (c.loops) {
            ASSERT_GE(seconds, 20.0f) << c.name;
        } else {
            EXPECT_GE(seconds, 0.1f) << c.name;
            EXPECT_LE(seconds, 2.0f) << c.name;
        }
        int peak = 0;
        for (sf::Int16 sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_LT(peak, 32767) << c.name << " clips";
        EXPECT_GT(peak, 32767 / 4) << c.name << " is nearly silent";

        if (c.loops) {
            // Across the loop point the wave must move no more than it does just before and after it.
            auto step = [&](std::size_t i) { return std::abs(samples[i + 1] - samples[i]); };
            int nearby = 0;
            for (std::size_t i = 0; i < 64; ++i) {
                nearby = std::max({nearby, step(i), step(samples.size() - 2 - i)});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * nearby + 64)
                << c.name << " clicks at its loop";
        }
    }
}

TEST(SoundSynthTest, WritesTheSameFilesOnEveryRun) {
    TempWorkDir dir;
    for (const char* run : {"first", "second"}) {
        std::string command = std::string("\"") + ZENTHO_SYNTH + "\" \"" + dir.path() + "/" + run + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const SoundFile& sound : SOUND_FILES) {
        std::string first = readFile(std::filesystem::path(dir.path()) / "first" / sound.name);
        std::string second = readFile(std::filesystem::path(dir.path()) / "second" / sound.name);
        EXPECT_FALSE(first.empty()) << sound.name;
        EXPECT_TRUE(first == second) << sound.name << " differs between runs";
    }
}

} // namespace
