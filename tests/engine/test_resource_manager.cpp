/*
 * Tests how the resource manager loads, finds, refuses and drops sprites, sounds and music, and
 * how it mutes them. The fixture restarts the manager and the log and puts small files into a
 * temporary working directory, from which the tests load by bare file name. Results are judged by
 * return value, by looking the label up again and often by the exact log text, which also shows
 * which check came first. The manager is a singleton, so each test ends by stopping it.
 */
#include "LogFile.h"
#include "TempWorkDir.h"
#include "WavWriter.h"

#include <zn/LogManager.h>
#include <zn/ResourceManager.h>

#include <SFML/Audio/Listener.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

// The header promises one frame of one row, two characters wide, and the body holds just that: the
// row <> and its end line. The tests here need a sprite that loads, not a particular picture.
const char* const SPRITE_FILE = "<HEADER>\nframes 1\nheight 1\nwidth 2\ncolor red\nslowdown 1\n</HEADER>\n"
                                "<BODY>\n<>\nend\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n";

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starting empties all three tables, so every test sees a fresh manager.
        resources.start();
        // Begun anew after the manager's start, so the log comparisons see what the test's own
        // calls write.
        startFreshLog();
        dir.writeFile("a.txt", SPRITE_FILE);
        ASSERT_TRUE(writeTestWav(dir.path() + "/tone.wav", 0.05f));
        ASSERT_TRUE(writeTestWav(dir.path() + "/other.wav", 0.1f));
        // It opens with the right four letters but has no valid wave structure behind them, so the
        // file exists and its decoding fails.
        dir.writeFile("broken.wav", "RIFF but not really a wave file");
    }
    // Runs before the members are destroyed, so the manager drops its entries while the temporary
    // directory is still in place.
    void TearDown() override { resources.stop(); }

    TempWorkDir dir;
    zn::ResourceManager& resources = zn::ResourceManager::instance();
};

TEST_F(ResourceManagerTest, SecondSpriteUnderATakenLabelIsRefusedWithoutOpeningItsFile) {
    ASSERT_EQ(resources.loadSprite("a.txt", "thing"), 0);
    zn::Sprite* first = resources.getSprite("thing");
    // The file does not exist, yet the log has no message about opening it: the label is checked
    // first, before even the loading line is written.
    EXPECT_EQ(resources.loadSprite("missing.txt", "thing"), -1);
    EXPECT_EQ(resources.getSprite("thing"), first);
    EXPECT_EQ(readLogFile(), "ResourceManager: loading sprite file: a.txt\n"
                             "ResourceManager: Sprite label thing already in use.\n");
}

TEST_F(ResourceManagerTest, FullSpriteTableRefusesBeforeLookingAtLabelOrFile) {
    // Each load writes to the log, and flushing after every one would slow down the filling of a
    // large table.
    zn::LogManager::instance().setAutoFlush(false);
    for (int i = 0; i < zn::SPRITE_CAPACITY; ++i) {
        ASSERT_EQ(resources.loadSprite("a.txt", "s" + std::to_string(i)), 0);
    }
    startFreshLog();
    // This call has three reasons to fail: the table is full, s0 is taken and the file is absent.
    // The single message proves that the capacity is checked first.
    EXPECT_EQ(resources.loadSprite("missing.txt", "s0"), -1);
    EXPECT_EQ(readLogFile(), "ResourceManager: Max. sprite limit reached. Can't load sprite: s0\n");
    // The numbering began at s0, so this is the thousandth sprite; it must have survived the
    // refused load.
    EXPECT_NE(resources.getSprite("s999"), nullptr);
}

TEST_F(ResourceManagerTest, StopDestroysEverySprite) {
    ASSERT_EQ(resources.loadSprite("a.txt", "thing"), 0);
    resources.stop();
    EXPECT_EQ(resources.getSprite("thing"), nullptr);
    // A label still in use would be refused with -1, so this load shows that the label is free
    // again, and that loading works after a stop without another start.
    EXPECT_EQ(resources.loadSprite("a.txt", "thing"), 0);
}

TEST_F(ResourceManagerTest, LookupsOfUnknownLabelsFindNothingAndWriteNothing) {
    EXPECT_EQ(resources.getSprite("nothing"), nullptr);
    EXPECT_EQ(resources.getSound("nothing"), nullptr);
    EXPECT_EQ(resources.getMusic("nothing"), nullptr);
    EXPECT_EQ(readLogFile(), "");
}

// Sprites, sounds and music sit in separate tables, and a label is looked up only in the table of
// its own kind.
TEST_F(ResourceManagerTest, OneLabelCanNameASpriteASoundAndAMusicTrack) {
    ASSERT_EQ(resources.loadSprite("a.txt", "shared"), 0);
    ASSERT_EQ(resources.loadSound("tone.wav", "shared"), 0);
    ASSERT_EQ(resources.loadMusic("other.wav", "shared"), 0);
    EXPECT_EQ(resources.getSprite("shared")->getLabel(), "shared");
    EXPECT_EQ(resources.getSound("shared")->getLabel(), "shared");
    EXPECT_EQ(resources.getMusic("shared")->getLabel(), "shared");
}

TEST_F(ResourceManagerTest, RepeatedSoundLabelsLoadAndTheFirstIsFound) {
    ASSERT_EQ(resources.loadSound("tone.wav", "zap"), 0);
    zn::Sound* first = resources.getSound("zap");
    // Unlike a sprite label, a taken sound label is not refused. The lookup returns the earlier
    // entry, so the later sound cannot be reached by this label.
    ASSERT_EQ(resources.loadSound("other.wav", "zap"), 0);
    EXPECT_EQ(resources.getSound("zap"), first);
}

TEST_F(ResourceManagerTest, UnreadableSoundLeavesItsEntryForTheNextLoad) {
    ASSERT_EQ(resources.loadSound("tone.wav", "first"), 0);
    EXPECT_EQ(resources.loadSound("broken.wav", "broken"), -1);
    EXPECT_EQ(resources.loadSound("absent.wav", "absent"), -1);
    EXPECT_EQ(resources.getSound("broken"), nullptr);
    // A file that cannot be decoded and one that does not exist give the same message, without the
    // file's name.
    EXPECT_EQ(readLogFile(), "Unable to load file.\nUnable to load file.\n");
    ASSERT_EQ(resources.loadSound("other.wav", "second"), 0);
    // Different pointers show that the load after the two failures did not overwrite the first
    // sound.
    EXPECT_NE(resources.getSound("second"), resources.getSound("first"));
}

TEST_F(ResourceManagerTest, UnreadableMusicIsReportedAndNotFound) {
    EXPECT_EQ(resources.loadMusic("broken.wav", "theme"), -1);
    EXPECT_EQ(resources.getMusic("theme"), nullptr);
    EXPECT_EQ(readLogFile(), "Unable to load file.\n");
    // The label of the failed load was not taken, so a readable file can still be loaded under it.
    ASSERT_EQ(resources.loadMusic("other.wav", "theme"), 0);
    ASSERT_NE(resources.getMusic("theme"), nullptr);
}

TEST_F(ResourceManagerTest, FullSoundTableRefuses) {
    for (int i = 0; i < zn::SOUND_CAPACITY; ++i) {
        ASSERT_EQ(resources.loadSound("tone.wav", "s" + std::to_string(i)), 0);
    }
    EXPECT_EQ(resources.loadSound("tone.wav", "one too many"), -1);
    // The log holds this one line although many sounds were loaded before, so a successful sound
    // load writes nothing.
    EXPECT_EQ(readLogFile(), "Sound array full.\n");
    EXPECT_EQ(resources.getSound("one too many"), nullptr);
}

TEST_F(ResourceManagerTest, FullMusicTableRefuses) {
    for (int i = 0; i < zn::MUSIC_CAPACITY; ++i) {
        // One file may back any number of tracks; only the labels differ.
        ASSERT_EQ(resources.loadMusic("tone.wav", "m" + std::to_string(i)), 0);
    }
    EXPECT_EQ(resources.loadMusic("tone.wav", "one too many"), -1);
    EXPECT_EQ(readLogFile(), "Music array full.\n");
}

TEST_F(ResourceManagerTest, MutingSilencesEverythingThatPlaysAndBringsItBack) {
    ASSERT_EQ(resources.loadSound("tone.wav", "tone"), 0);
    EXPECT_FALSE(resources.isMuted());
    resources.setMuted(true);
    EXPECT_TRUE(resources.isMuted());
    // Muting sets SFML's global listener volume to 0 and unmuting to 100, the full volume. Nothing
    // is paused or stopped, so a sound started in between still counts as playing.
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 0.0f);
    resources.getSound("tone")->play(false);
    EXPECT_TRUE(resources.getSound("tone")->isPlaying()) << "it plays on, unheard";
    resources.setMuted(false);
    EXPECT_FALSE(resources.isMuted());
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 100.0f);
}

} // namespace
