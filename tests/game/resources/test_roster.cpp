// The roster of creatures: every room that names the creatures takes them from it, and each entry names the
// sprites, keys, creature and colour that the game really has.
#include "GameFixture.h"

#include "creatures/NewCreature.h"
#include "creatures/Player.h"
#include "kept/BestScores.h"
#include "pages/BestScoresPage.h"
#include "pages/GameStart.h"
#include "replays/ReplayFile.h"
#include "resources/Roster.h"

#include <zn/ResourceManager.h>
#include <zn/Sprite.h>

namespace {

using zn::Key;

// The parameter is an index into ROSTER, not the entry itself, because a test here also needs the
// creature's position, to compare it with BestScores::CREATURES and to find its table on the page.
class RosterEntries : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    const RosterEntry& entry() const { return ROSTER[GetParam()]; }
};

// GoogleTest builds the test's name from this, so roster names must differ from each other and
// hold only letters, digits and underscores.
std::string nameOfEntry(const ::testing::TestParamInfo<int>& info) {
    return ROSTER[info.param].name;
}

TEST_P(RosterEntries, NamesSpritesThatTheGameLoads) {
    zn::ResourceManager& resources = zn::ResourceManager::instance();
    for (const char* label : {entry().label, entry().guidePage, entry().selectPage}) {
        EXPECT_NE(resources.getSprite(label), nullptr) << label;
    }
    const zn::Sprite* sprite = resources.getSprite(entry().label);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getColor(), entry().colour) << "the best-scores page heads its table in another colour";
}

TEST_P(RosterEntries, MakesTheCreatureOfItsLabelAndName) {
    const Player* creature = newCreature(entry().label);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getName(), entry().name);
    EXPECT_EQ(spriteOf(creature), entry().label);
}

// Walks through the pages by key, one frame a key: C opens the choice of creature, the guide key
// shows the guide, B goes back, and the choice key sets the character. Opening the choice again
// must show the page marked for that creature, and P must then start play with it as the only
// Player.
TEST_P(RosterEntries, ItsKeysOpenItsGuideAndChooseIt) {
    const GameStart* title = new GameStart;
    frame({Key::C});
    frame({entry().guideKey});
    EXPECT_EQ(spriteOf(title), entry().guidePage);
    frame({Key::B});
    frame({entry().choiceKey});
    EXPECT_EQ(title->getCharacter(), entry().label);
    frame({Key::C});
    EXPECT_EQ(spriteOf(title), entry().selectPage);
    frame({Key::B});
    frame({Key::P});
    const Player* creature = static_cast<const Player*>(theOnly("Player"));
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getName(), entry().name);
}

TEST_P(RosterEntries, IsKnownToTheReplaysAndTheBestScoresAndItsPage) {
    EXPECT_TRUE(ReplayFile::isCreature(entry().label));
    // Stops the test here if the sizes differ, since the next line uses the roster's index on
    // CREATURES.
    ASSERT_EQ(BestScores::CREATURES.size(), static_cast<std::size_t>(ROSTER_SIZE));
    EXPECT_EQ(BestScores::CREATURES[static_cast<std::size_t>(GetParam())], entry().name);
    BestScores scores;
    EXPECT_EQ(scores.enter(entry().name, 7, "2025-01-31"), 1);
    // Each creature's table heads its own third of the page.
    const int third = 1 + GetParam() * 26;
    // The thirds start at 1, 27 and 53 for indexes 0, 1 and 2, so the colour is read at 14, 40 and
    // 66.
    EXPECT_EQ(BestScoresPage::colourAt(third + 13, 7), entry().colour);
}

// Range leaves out its end, so the indexes run from 0 to ROSTER_SIZE - 1.
INSTANTIATE_TEST_SUITE_P(Roster, RosterEntries, ::testing::Range(0, ROSTER_SIZE), nameOfEntry);

TEST(Roster, ReplaysNameTheCreatureByItsLabelAlone) {
    std::string replay = "zentho-replay 1\nprogram 1\ncreature Sparkit\ndate d\norigin 0 sparkit\nstart 0\n"
                         "score 0\nsteps 1\n";
    ReplayFile file;
    ReplayFault fault;
    EXPECT_EQ(file.parse(replay, &fault), -1) << "a creature's name is not its label";
    // Lines count from 1, and the creature stands on the third.
    EXPECT_EQ(fault.line, 3);
    EXPECT_EQ(fault.reason, "line 3 is not \"creature " + rosterLabels("|") + "\"");
    EXPECT_EQ(newCreature(""), nullptr);
    // Label and name may differ only in case, so the lookups must tell "Sparkit" from "sparkit".
    EXPECT_EQ(rosterIndexOfLabel("Sparkit"), -1);
    EXPECT_EQ(rosterIndexOfName("sparkit"), -1);
}

// Two entries that shared a label or a name would fail here too, as a lookup gives just one index.
TEST(Roster, LabelsAreJoinedInTheRostersOrder) {
    std::string expected;
    for (int index = 0; index < ROSTER_SIZE; ++index) {
        expected += std::string(index == 0 ? "" : ", ") + ROSTER[index].label;
        EXPECT_EQ(rosterIndexOfLabel(ROSTER[index].label), index);
        EXPECT_EQ(rosterIndexOfName(ROSTER[index].name), index);
    }
    EXPECT_EQ(rosterLabels(", "), expected);
}

} // namespace
