// Starting play: the field startGame builds, in order, and its walls, obstacles and spawners.
#include "GameFixture.h"

#include "arena/Spawner.h"
#include "arena/Wall.h"
#include "creatures/Player.h"
#include "pages/GameStart.h"
#include "replays/CalendarSecond.h"

#include <zn/WorldManager.h>

#include <cstdlib>

namespace {

using zn::Key;

// Each test builds the field through the menu pages, as a player would, and then reads the world
// back by type. Objects are made with a bare new and found again through the world, so no test
// keeps or deletes them.
class Arena : public GameFixture {
protected:
    // Chooses the creature on the select page and presses P on the title page.
    void startPlay(Key creatureKey) {
        new GameStart;
        frame({Key::C});
        frame({creatureKey});
        frame({Key::P});
    }
};

// The order is part of what is checked: the displays and the creature come first, then eight
// spawners, seven obstacles and four walls. Moving one creation in startGame changes this list.
const std::vector<std::string> FIELD_TYPES = {
    "ViewObject", "Player",   "ViewObject", "GivingUp", "ViewObject", "ViewObject", "Points",
    "Spawner",    "Spawner",  "Spawner",    "Spawner",  "Spawner",    "Spawner",    "Spawner",
    "Spawner",    "Obstacle", "Obstacle",   "Obstacle", "Obstacle",   "Obstacle",   "Obstacle",
    "Obstacle",   "Wall",     "Wall",       "Wall",     "Wall"};

TEST_F(Arena, PlayBuildsTheFieldInItsOrderAndTheTitleLeaves) {
    startPlay(Key::NUM_1);
    EXPECT_EQ(worldTypes(), FIELD_TYPES);
    const zn::Object* creature = theOnly("Player");
    // The creature stands in the middle of the 240 by 72 world. The view is 80 by 24 and centred
    // on it, so its corner is (120 - 40, 36 - 12) = (80, 24).
    EXPECT_EQ(creature->getPosition(), zn::Vector(120.0f, 36.0f));
    EXPECT_EQ(zn::WorldManager::instance().getFollowed(), creature);
    EXPECT_EQ(zn::WorldManager::instance().getView().getCorner(), zn::Vector(80.0f, 24.0f));

    const std::vector<zn::Object*> views = objectsOfType("ViewObject");
    // The three lists run in parallel with the views in world order. The second view has an empty
    // label and sits at the top centre, which is the creature's status display.
    const std::vector<std::string> labels = {"Health", "", "Arcbolt", "Pulse Ring"};
    const std::vector<zn::ViewLocation> places = {zn::ViewLocation::TOP_LEFT, zn::ViewLocation::TOP_CENTER,
                                                  zn::ViewLocation::BOTTOM_LEFT,
                                                  zn::ViewLocation::BOTTOM_RIGHT};
    const std::vector<zn::Color> colours = {zn::Color::RED, zn::Color::WHITE, zn::Color::GREEN,
                                            zn::Color::GREEN};
    // Stops the test on a wrong count, because the loop indexes the three lists with the position
    // in views.
    ASSERT_EQ(views.size(), 4u);
    for (std::size_t i = 0; i < views.size(); ++i) {
        const zn::ViewObject* view = static_cast<const zn::ViewObject*>(views[i]);
        EXPECT_EQ(view->getLabel(), labels[i]);
        EXPECT_EQ(view->getLocation(), places[i]) << labels[i];
        EXPECT_EQ(view->getColor(), colours[i]) << labels[i];
    }
    const zn::ViewObject* points = static_cast<const zn::ViewObject*>(theOnly("Points"));
    EXPECT_EQ(points->getLocation(), zn::ViewLocation::TOP_RIGHT);
    EXPECT_EQ(points->getColor(), zn::Color::YELLOW);
    // 17 is the full health of the creature chosen with NUM_1. If the creature spoke before its
    // display was in the world, the value would not have reached it.
    EXPECT_EQ(shownValue("Health"), 17) << "the display existed before the creature announced its health";
}

TEST_F(Arena, EachCreatureLabelsItsOwnDisplays) {
    const struct {
        Key key;
        const char* name;
        const char* attack1;
        const char* attack2;
        int health;
    } creatures[] = {{Key::NUM_2, "Dashel", "Dash Strike", "Flurry", 12},
                     {Key::NUM_3, "Molden", "Burrow", "Boulder Cage", 10}};
    for (const auto& creature : creatures) {
        // Stopping and starting the world clears the field of the previous creature. Without it,
        // theOnly would meet two players on the second round.
        zn::WorldManager::instance().stop();
        zn::WorldManager::instance().start();
        startPlay(creature.key);
        const Player* player = static_cast<const Player*>(theOnly("Player"));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getName(), creature.name);
        EXPECT_EQ(shownValue("Health"), creature.health);
        // The display is looked up by the attack's label, so a wrong label fails here as well as a
        // wrong value. Zero means the attack is ready from the start.
        EXPECT_EQ(shownValue(creature.attack1), 0);
        EXPECT_EQ(shownValue(creature.attack2), 0);
    }
}

TEST_F(Arena, SpawnersStandOnTheMiddleOfEachEdgeOutsideTheWalls) {
    startPlay(Key::NUM_1);
    const std::vector<zn::Object*> spawners = objectsOfType("Spawner");
    ASSERT_EQ(spawners.size(), 8u);
    const zn::Vector places[] = {zn::Vector(120, 0), zn::Vector(120, 72), zn::Vector(0, 36),
                                 zn::Vector(240, 36)};
    // The first four spawners are of kind 1 and the next four of kind 2, over the same four
    // places. For i = 5 the kind is 2 and the place is places[1], (120, 72).
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        EXPECT_EQ(static_cast<const Spawner*>(spawners[i])->getKind(), i < 4 ? 1 : 2);
        EXPECT_EQ(spawners[i]->getPosition(), places[i % 4]);
    }
}

TEST_F(Arena, ObstaclesComeFromTheDrawsAfterSeedingWithTheSecond) {
    // The field has to be built before the test seeds the generator. The reseeding below then
    // replays the same sequence from its beginning, which works because the game's calendar second
    // is FIXED_SECOND during the test.
    startPlay(Key::NUM_1);
    // The draws, y first and then x for each bar, after seeding with the same second.
    std::srand(static_cast<unsigned int>(FIXED_SECOND));
    // Each row holds the y value first and the x value second, in both tables. Bar 0 has y = rand
    // % 15 + 8, from 8 to 22, and x = rand % 15 + 80, from 80 to 94. Bar 4 is the wide one, with x
    // from 120 to 149.
    const int ranges[6][2] = {{15, 15}, {15, 15}, {15, 15}, {15, 15}, {10, 30}, {15, 15}};
    const int bases[6][2] = {{8, 80}, {24, 171}, {48, 171}, {48, 80}, {16, 120}, {36, 30}};
    // The first obstacle has a fixed place and takes no draw, so the six drawn bars fill positions
    // 1 to 6 of the list.
    std::vector<zn::Vector> expected = {zn::Vector(140, 36)};
    for (int bar = 0; bar < 6; ++bar) {
        // Two statements keep the draws in a fixed order. Inside a single call's arguments the
        // compiler could choose either order, and x and y might swap their random numbers.
        const int y = std::rand() % ranges[bar][0] + bases[bar][0];
        const int x = std::rand() % ranges[bar][1] + bases[bar][1];
        expected.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    const std::vector<zn::Object*> obstacles = objectsOfType("Obstacle");
    ASSERT_EQ(obstacles.size(), 7u);
    const char* sprites[] = {"obstacleRec",       "obstacleVertical", "obstacleVertical",
                             "obstacleVertical",  "obstacleVertical", "obstacleHorizontal",
                             "obstacleHorizontal"};
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        EXPECT_EQ(obstacles[i]->getPosition(), expected[i]) << "obstacle " << i + 1;
        EXPECT_EQ(spriteOf(obstacles[i]), sprites[i]);
        EXPECT_EQ(obstacles[i]->getSolidity(), zn::Solidity::SOLID);
    }
}

TEST_F(Arena, WallsCloseTheRectangleBetweenFiveAndFiveCellsIn) {
    startPlay(Key::NUM_1);
    const std::vector<zn::Object*> walls = objectsOfType("Wall");
    ASSERT_EQ(walls.size(), 4u);
    // The walls are one cell thick and centred on their lines: the top wall on y = 5 covers 4.5 to
    // 5.5. The long sides run from 5 to 235, 230 cells, and the short ones from 5 to 67, 62 cells.
    const struct {
        const char* side;
        float left, top, right, bottom;
    } expected[] = {{"top", 5, 4.5f, 235, 5.5f},
                    {"bottom", 5, 66.5f, 235, 67.5f},
                    {"left", 4.5f, 5, 5.5f, 67},
                    {"right", 234.5f, 5, 235.5f, 67}};
    for (int i = 0; i < 4; ++i) {
        const Wall* wall = static_cast<const Wall*>(walls[i]);
        EXPECT_EQ(wall->getSide(), expected[i].side);
        // The box is taken in world coordinates, so the wall's position and its own box are
        // checked together.
        const zn::Box box = zn::worldBoxOf(wall);
        EXPECT_FLOAT_EQ(box.getCorner().getX(), expected[i].left) << expected[i].side;
        EXPECT_FLOAT_EQ(box.getCorner().getY(), expected[i].top) << expected[i].side;
        EXPECT_FLOAT_EQ(box.getCorner().getX() + box.getWidth(), expected[i].right) << expected[i].side;
        EXPECT_FLOAT_EQ(box.getCorner().getY() + box.getHeight(), expected[i].bottom) << expected[i].side;
        // The first two walls are the top and the bottom, which lie flat; the other two stand
        // upright. This depends on the creation order that expected follows too.
        EXPECT_EQ(wall->getWidth(), i < 2 ? 230 : 1);
        EXPECT_EQ(wall->getHeight(), i < 2 ? 1 : 62);
    }
}

// A side name that is not known leaves the wall at the origin without sprite or size, yet it keeps
// the type and solidity of a wall.
TEST_F(Arena, WallOfAnUnknownSideIsEmpty) {
    const Wall* wall = new Wall("middle");
    EXPECT_EQ(wall->getPosition(), zn::Vector(0.0f, 0.0f));
    EXPECT_EQ(spriteOf(wall), "");
    EXPECT_EQ(wall->getWidth(), 0);
    EXPECT_EQ(wall->getHeight(), 0);
    EXPECT_EQ(wall->getSolidity(), zn::Solidity::SOLID);
    EXPECT_EQ(wall->getType(), "Wall");
}

TEST_F(Arena, TwoStartsInOneSecondPlaceTheObstaclesAlike) {
    // Each call starts from an emptied world and builds a new field, so the two results differ
    // only through the seed.
    auto obstaclePlaces = [this] {
        zn::WorldManager::instance().stop();
        zn::WorldManager::instance().start();
        startPlay(Key::NUM_1);
        std::vector<zn::Vector> places;
        for (const zn::Object* obstacle : objectsOfType("Obstacle")) {
            places.push_back(obstacle->getPosition());
        }
        return places;
    };
    const std::vector<zn::Vector> first = obstaclePlaces();
    EXPECT_EQ(obstaclePlaces(), first);
    // Moving the second by one changes the seed and with it the draws. This shows that the places
    // really depend on the second and are not simply constant.
    fixCalendarSecond(FIXED_SECOND + 1);
    EXPECT_NE(obstaclePlaces(), first);
}

// With no creature chosen, startGame stops after its first display. The title page stays in the
// world, so a choice can still be made.
TEST_F(Arena, StartWithoutAChoiceBuildsOnlyTheHealthDisplay) {
    GameStart* menu = new GameStart;
    menu->startGame();
    EXPECT_EQ(worldTypes(), (std::vector<std::string>{"GameStart", "ViewObject"}));
}

TEST_F(Arena, EnemiesCrossTheWallLineAndThenBreakOnTheCreature) {
    startPlay(Key::NUM_1);
    // The Snareballs of the first release cross the walls intangible, enter, and meet the creature.
    frames(300);
    const Player* creature = static_cast<const Player*>(theOnly("Player"));
    ASSERT_NE(creature, nullptr);
    EXPECT_LT(creature->getHealth(), 17);
    // Time alone gives one point per 30 steps, 300 / 30 = 10 in this run. A higher total can
    // therefore come only from enemies that broke.
    EXPECT_GT(shownValue("Points"), 300 / 30) << "points for enemies besides the time points";
}

} // namespace
