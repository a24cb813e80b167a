// The world finds collisions through its collision grid; these tests hold it to exactly what testing every
// object finds, in the same order, wherever objects are and however they change.
#include "LogFile.h"
#include "TempWorkDir.h"

#include <zn/Event.h>
#include <zn/EventCollision.h>
#include <zn/EventOut.h>
#include <zn/Object.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using zn::Box;
using zn::Object;
using zn::Solidity;
using zn::Vector;

namespace {

const float INF = std::numeric_limits<float>::infinity();
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

std::vector<const Object*> collisionsOf(const Object* mover, const Vector& where, bool throughGrid) {
    zn::WorldManager& world = zn::WorldManager::instance();
    const bool wasThroughGrid = world.usesCollisionGrid();
    world.useCollisionGrid(throughGrid);
    const zn::ObjectList found = world.findCollisions(mover, where);
    world.useCollisionGrid(wasThroughGrid);
    std::vector<const Object*> collisions;
    for (int i = 0; i < found.size(); ++i) {
        collisions.push_back(found.at(i));
    }
    return collisions;
}

class FindCollisions : public ::testing::Test {
protected:
    void SetUp() override { world.setBoundary(Box(Vector(0, 0), 240, 72)); }
    void TearDown() override { world.stop(); }

    static Object* place(const Box& box, const Vector& position, Solidity solidity = Solidity::SOLID) {
        Object* object = new Object;
        object->setBox(box);
        object->setPosition(position);
        object->setSolidity(solidity);
        return object;
    }

    // Both ways of finding collisions must give `expected`.
    static void expectCollisions(const Object* mover, const Vector& where,
                                 const std::vector<const Object*>& expected) {
        EXPECT_EQ(collisionsOf(mover, where, true), expected) << "through the grid";
        EXPECT_EQ(collisionsOf(mover, where, false), expected) << "testing every object";
    }

    zn::WorldManager& world = zn::WorldManager::instance();
};

const Box UNIT(Vector(0, 0), 1, 1);

// Boxes that touch along a line or at a corner collide, wherever the line lies: on cell lines of any grid,
// far from the origin, at the edge of what a float holds.
class TouchingAt : public FindCollisions, public ::testing::WithParamInterface<float> {};

TEST_P(TouchingAt, EdgesAndCornersCollide) {
    const float c = GetParam();
    const Object* other = place(UNIT, Vector(c, c));
    const Object* mover = place(UNIT, Vector(0.5f, 0.5f));

    // Left of, above, and diagonally before the other box, each touching it.
    expectCollisions(mover, Vector(c - 1, c), {other});
    expectCollisions(mover, Vector(c, c - 1), {other});
    expectCollisions(mover, Vector(c - 1, c - 1), {other});
    expectCollisions(mover, Vector(c + 1, c + 1), {other});
    // A little further away they do not, unless the gap is lost to rounding, as far from the origin.
    if ((c - 1.25f) + 1 < c && c + 1.25f > c + 1) {
        expectCollisions(mover, Vector(c - 1.25f, c), {});
        expectCollisions(mover, Vector(c, c + 1.25f), {});
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TouchingAt,
                         ::testing::Values(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 8.0f, 16.0f, 32.0f, -0.5f, -1.0f,
                                           -2.0f, -4.0f, -7.0f, 0.25f, 1000.0f, -4096.0f, 1048576.0f,
                                           -16777216.0f, 16777216.0f, 33554432.0f, 1e30f, -1e30f));

struct SizeCase {
    const char* name;
    Box otherBox;
    Vector otherAt;
    Box moverBox;
    Vector moverTo;
    bool collides;
};

// Shows the case by its name in test listings.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxOf : public FindCollisions, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoxOf, CollidesExactlyAsTheOverlapTestSays) {
    const SizeCase& c = GetParam();
    const Object* other = place(c.otherBox, c.otherAt);
    const Object* mover = place(c.moverBox, Vector(-50, -50));
    expectCollisions(mover, c.moverTo,
                     c.collides ? std::vector<const Object*>{other} : std::vector<const Object*>{});
}

const Box ZERO;
const Box HUGE_SQUARE(Vector(-5e8f, -5e8f), 1e9f, 1e9f);

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOf,
    ::testing::Values(
        SizeCase{"ZeroOnZeroAtOnePoint", ZERO, Vector(7, 7), ZERO, Vector(7, 7), true},
        SizeCase{"ZeroBesideZero", ZERO, Vector(7, 7), ZERO, Vector(7.5f, 7), false},
        SizeCase{"ZeroOnAnEdge", UNIT, Vector(6, 6), ZERO, Vector(7, 6.5f), true},
        SizeCase{"PointInsideAWall", Box(Vector(0, 0), 240, 1), Vector(0, 30), ZERO, Vector(200, 30.5f),
                 true},
        SizeCase{"PointBelowAWall", Box(Vector(0, 0), 240, 1), Vector(0, 30), ZERO, Vector(200, 31.5f),
                 false},
        SizeCase{"SmallInsideHuge", HUGE_SQUARE, Vector(0, 0), UNIT, Vector(123456, -654321), true},
        SizeCase{"HugeOverSmall", UNIT, Vector(-3e6f, 4e6f), HUGE_SQUARE, Vector(0, 0), true},
        SizeCase{"HugeBesideSmall", UNIT, Vector(6e8f, 0), HUGE_SQUARE, Vector(0, 0), false},
        SizeCase{"WholePlane", Box(Vector(-INF, -INF), INF, INF), Vector(0, 0), UNIT, Vector(5, 5), false},
        SizeCase{"FromMinusInfinity", Box(Vector(0, 0), INF, INF), Vector(-INF, -INF), UNIT, Vector(5, 5),
                 false},
        SizeCase{"ToInfinity", Box(Vector(0, 0), INF, INF), Vector(3, 3), UNIT, Vector(1e30f, 5), true},
        SizeCase{"AtInfinity", ZERO, Vector(INF, 5), ZERO, Vector(INF, 5), true},
        SizeCase{"NaNPosition", UNIT, Vector(NOT_A_NUMBER, 5), UNIT, Vector(5, 5), false},
        SizeCase{"NaNWidthIsItsCorner", Box(Vector(0, 0), NOT_A_NUMBER, 1), Vector(5, 5), UNIT, Vector(4, 5),
                 true},
        SizeCase{"NaNWidthReachesNoFurther", Box(Vector(0, 0), NOT_A_NUMBER, 1), Vector(5, 5), UNIT,
                 Vector(5.5f, 5), false},
        SizeCase{"NegativeWidthIsItsCorner", Box(Vector(0, 0), -8, 1), Vector(10, 5), UNIT, Vector(9.5f, 5),
                 true},
        SizeCase{"NegativeWidthReachesNoFurther", Box(Vector(0, 0), -8, 1), Vector(10, 5), UNIT, Vector(5, 5),
                 false},
        // The grid files a box no larger than 2 x 2, or else 8 x 4, under the cell of its far corner in
        // cells of that size, and anything larger apart; these boxes stand on cell lines, just inside and
        // just beyond those sizes.
        SizeCase{"SmallCellSizedTouchedAtItsFarCorner", Box(Vector(0, 0), 2, 2), Vector(16, 8), ZERO,
                 Vector(18, 10), true},
        SizeCase{"WiderThanASmallCellTouchedAtItsNearCorner", Box(Vector(0, 0), 2.5f, 2), Vector(16, 8), UNIT,
                 Vector(15, 7), true},
        SizeCase{"CellSizedTouchedAtItsFarCorner", Box(Vector(0, 0), 8, 4), Vector(16, 8), ZERO,
                 Vector(24, 12), true},
        SizeCase{"CellSizedTouchedAtItsNearCorner", Box(Vector(0, 0), 8, 4), Vector(16, 8), UNIT,
                 Vector(15, 7), true},
        SizeCase{"CellSizedJustOutOfReach", Box(Vector(0, 0), 8, 4), Vector(16, 8), UNIT, Vector(14.75f, 7),
                 false},
        SizeCase{"WiderThanACellTouchedAtItsNearCorner", Box(Vector(0, 0), 8.5f, 4), Vector(16, 8), UNIT,
                 Vector(15, 7), true},
        SizeCase{"HigherThanACellTouchedAtItsFarCorner", Box(Vector(0, 0), 8, 4.5f), Vector(16, 8), ZERO,
                 Vector(24, 12.5f), true},
        SizeCase{"FarOutside", UNIT, Vector(1e6f, -1e6f), UNIT, Vector(1e6f + 1, -1e6f), true},
        SizeCase{"FarOutsideApart", UNIT, Vector(1e6f, -1e6f), UNIT, Vector(-1e6f, 1e6f), false}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(FindCollisions, SeesObjectsChangedBehindTheWorldsBack) {
    TempWorkDir dir;
    startFreshLog();
    dir.writeFile("wide.txt",
                  "<HEADER>\nframes 1\nheight 1\nwidth 21\ncolor red\nslowdown 1\n</HEADER>\n<BODY>\n"
                  "=====================\nend\n</BODY>\n<FOOTER>\nversion 1\n</FOOTER>\n");
    ASSERT_EQ(zn::ResourceManager::instance().loadSprite("wide.txt", "wide"), 0);
    Object* other = place(UNIT, Vector(10, 10), Solidity::PASSABLE);
    const Object* mover = place(UNIT, Vector(100, 0));
    const Vector farAway(60, 10);

    other->setPosition(Vector(59.5f, 10));
    expectCollisions(mover, farAway, {other});
    expectCollisions(mover, Vector(10, 10), {});

    other->setPosition(Vector(30, 10));
    other->setBox(Box(Vector(0, 0), 30, 1));
    expectCollisions(mover, farAway, {other});

    // 21 cells wide, centred: it reaches 10.5 cells to the right.
    other->setBox(UNIT);
    other->setPosition(Vector(49.5f, 10));
    expectCollisions(mover, farAway, {});
    ASSERT_EQ(other->setSprite("wide"), 0);
    expectCollisions(mover, farAway, {other});

    other->setPosition(farAway);
    other->setSolidity(Solidity::INTANGIBLE);
    expectCollisions(mover, farAway, {});
    zn::ResourceManager::instance().stop();
}

TEST_F(FindCollisions, ForgetsDeletedObjects) {
    Object* doomed = place(UNIT, Vector(20, 20));
    const Object* mover = place(UNIT, Vector(0, 0));
    world.queueDeletion(doomed);
    // Still in the world until the update.
    expectCollisions(mover, Vector(20, 20), {doomed});

    world.update();
    expectCollisions(mover, Vector(20, 20), {});
    // Likely to take the deleted object's memory.
    const Object* successor = place(UNIT, Vector(40, 40));
    expectCollisions(mover, Vector(20, 20), {});
    expectCollisions(mover, Vector(40, 40), {successor});
}

TEST_F(FindCollisions, ReportsAnObjectOnceForEachTimeItIsInTheWorld) {
    Object* twice = place(UNIT, Vector(5, 5));
    const Object* between = place(UNIT, Vector(5, 5));
    const Object* mover = place(UNIT, Vector(50, 50));
    world.addObject(twice);
    expectCollisions(mover, Vector(5, 5), {twice, between, twice});

    // Its first entry goes; the one after `between` stays.
    ASSERT_EQ(world.dropObject(twice), 0);
    expectCollisions(mover, Vector(5, 5), {between, twice});
    ASSERT_EQ(world.dropObject(twice), 0);
    expectCollisions(mover, Vector(5, 5), {between});
    delete twice;
}

TEST_F(FindCollisions, ObjectsOutsideTheWorldAreNeverFound) {
    Object* dropped = place(UNIT, Vector(5, 5));
    world.dropObject(dropped);
    dropped->setPosition(Vector(6, 6));
    while (!world.objects().isFull()) {
        place(UNIT, Vector(-100, -100));
    }
    // Made when the world was full, so never entered.
    Object* leftOut = place(UNIT, Vector(7, 7));
    const Object* mover = world.objects().at(0);

    expectCollisions(mover, Vector(6.5f, 6.5f), {});
    delete dropped;
    delete leftOut;
}

// One line of a world's journal: an event an object received, the result of a move that game code asked
// for, or where an object stood after an update. Ids count from the run's first object; coordinates are
// kept as bit patterns so that NaN positions compare equal to themselves.
struct Line {
    char kind;
    int receiver;
    int first;
    int second;
    std::uint32_t x;
    std::uint32_t y;

    bool operator==(const Line& other) const {
        return kind == other.kind && receiver == other.receiver && first == other.first &&
               second == other.second && x == other.x && y == other.y;
    }
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << line.kind << " receiver " << line.receiver << " first " << line.first << " second "
               << line.second << " x " << std::hex << line.x << " y " << line.y << std::dec;
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

class Actor;

// A world of objects of every size and solidity, spread inside and far outside the boundary, whose event
// handlers move, reshape, create and delete objects, change solidity and the boundary; all its choices come
// from one seeded generator, so two runs that see the same events make the same choices.
class RandomWorld {
public:
    explicit RandomWorld(unsigned seed) : m_random(seed) {}

    // Steps the world UPDATES times and returns its journal.
    std::vector<Line> run(bool throughGrid);
    void react(Actor* actor, const zn::Event* event);

private:
    static const int FIRST_OBJECTS = 200;
    static const int MOST_OBJECTS = 400;
    static const int UPDATES = 60;

    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(m_random);
    }
    int idOf(const Object* object) const { return object->getId() - m_firstId; }
    Vector randomPlace();
    Box randomBox();
    Box randomBoundary();
    Vector randomVelocity();
    Solidity randomSolidity();
    Object* randomObject();
    Object* create();
    void changeSomething(Object* changer);
    void actAsGameCode();
    void probe();
    void recordWhereAllStand();

    std::mt19937 m_random;
    std::vector<Line> m_journal;
    int m_firstId = 0;
};

class Actor : public Object {
public:
    explicit Actor(RandomWorld* world) : m_world(world) {}
    int handleEvent(const zn::Event* event) override {
        m_world->react(this, event);
        return 1;
    }

private:
    RandomWorld* m_world;
};

Vector RandomWorld::randomPlace() {
    const int kind = roll(100);
    if (kind < 55) {
        return Vector(between(-2, 242), between(-2, 74));
    }
    if (kind < 70) {
        // On cell lines of every grid.
        return Vector(static_cast<float>(roll(64) * 4 - 8), static_cast<float>(roll(20) * 4 - 8));
    }
    if (kind < 85) {
        return Vector(between(-1e7f, 1e7f), between(-1e7f, 1e7f));
    }
    const float extremes[] = {1e30f, -1e30f, 3e38f, -3e38f, INF, -INF, NOT_A_NUMBER};
    return Vector(extremes[roll(7)], roll(2) == 0 ? between(0, 72) : extremes[roll(7)]);
}

Box RandomWorld::randomBox() {
    const int kind = roll(100);
    if (kind < 30) {
        return Box(Vector(-0.5f, -0.5f), 1, 1);
    }
    if (kind < 45) {
        return Box();
    }
    if (kind < 62) {
        const float width = between(0.1f, 6);
        const float height = between(0.1f, 6);
        return Box(Vector(-width / 2, -height / 2), width, height);
    }
    if (kind < 70) {
        // About the size of the grid's cells, 8 x 4: just within it, as large, or just beyond.
        const float widths[] = {7.5f, 8, 8.5f};
        const float heights[] = {3.5f, 4, 4.5f};
        return Box(Vector(0, 0), widths[roll(3)], heights[roll(3)]);
    }
    if (kind < 85) {
        const float length = between(50, 300);
        return roll(2) == 0 ? Box(Vector(0, 0), length, 1) : Box(Vector(0, 0), 1, length);
    }
    if (kind < 93) {
        const float side = between(1e6f, 1e9f);
        return Box(Vector(-side / 2, -side / 2), side, side);
    }
    if (kind < 97) {
        return Box(Vector(0, 0), -between(0.5f, 20), between(0.5f, 3));
    }
    return Box(Vector(0, 0), roll(2) == 0 ? INF : NOT_A_NUMBER, 1);
}

// A boundary for the world; each size fits the collision grid's table differently.
Box RandomWorld::randomBoundary() {
    const Box boundaries[] = {Box(Vector(0, 0), 240, 72), Box(Vector(0, 0), 8, 8),
                              Box(Vector(-500, -20), 2000, 90), Box(Vector(0, 0), 4000, 3000)};
    return boundaries[roll(4)];
}

Vector RandomWorld::randomVelocity() {
    const int kind = roll(100);
    const float speed = kind < 20 ? 0.0f : kind < 80 ? between(0.1f, 2) : kind < 95 ? between(5, 50) : 1e6f;
    const float angle = between(0, 6.2831853f);
    return Vector(speed * std::cos(angle), speed * std::sin(angle));
}

Solidity RandomWorld::randomSolidity() {
    const int kind = roll(10);
    return kind < 5 ? Solidity::SOLID : kind < 9 ? Solidity::PASSABLE : Solidity::INTANGIBLE;
}

Object* RandomWorld::randomObject() {
    const zn::ObjectList everything = zn::WorldManager::instance().allObjects();
    return everything.at(roll(everything.size()));
}

// A new object of random shape, place, speed and solidity, unless the world holds enough; null then.
Object* RandomWorld::create() {
    if (zn::WorldManager::instance().objects().size() >= MOST_OBJECTS) {
        return nullptr;
    }
    Actor* actor = new Actor(this);
    actor->setBox(randomBox());
    actor->setPosition(randomPlace());
    actor->setVelocity(randomVelocity());
    actor->setSolidity(randomSolidity());
    return actor;
}

// One change of the kind handlers and game code make, often none at all.
void RandomWorld::changeSomething(Object* changer) {
    zn::WorldManager& world = zn::WorldManager::instance();
    switch (roll(30)) {
    case 0:
        changer->setVelocity(randomVelocity());
        break;
    case 1:
        changer->setSolidity(randomSolidity());
        break;
    case 2:
        changer->setPosition(randomPlace());
        break;
    case 3:
        randomObject()->setPosition(randomPlace());
        break;
    case 4:
        changer->setBox(randomBox());
        break;
    case 5:
        world.queueDeletion(changer);
        break;
    case 6:
        world.queueDeletion(randomObject());
        break;
    case 7:
        create();
        break;
    case 8:
        randomObject()->setSolidity(randomSolidity());
        break;
    case 9:
        create();
        break;
    case 10:
        // Rarely, since the grid then files every object again.
        if (roll(10) == 0) {
            world.setBoundary(randomBoundary());
        }
        break;
    default:
        break;
    }
}

void RandomWorld::react(Actor* actor, const zn::Event* event) {
    Line line{
        'o', idOf(actor), -1, -1, bitsOf(actor->getPosition().getX()), bitsOf(actor->getPosition().getY())};
    if (event->getType() == zn::COLLISION_EVENT) {
        const auto* collision = static_cast<const zn::EventCollision*>(event);
        line = Line{'c',
                    idOf(actor),
                    idOf(collision->getFirst()),
                    idOf(collision->getSecond()),
                    bitsOf(collision->getPosition().getX()),
                    bitsOf(collision->getPosition().getY())};
    }
    m_journal.push_back(line);
    changeSomething(actor);
}

// Between updates game code changes objects and moves some itself.
void RandomWorld::actAsGameCode() {
    for (int i = 0; i < 5; ++i) {
        changeSomething(randomObject());
    }
    for (int i = 0; i < 3; ++i) {
        Object* mover = randomObject();
        const int result = zn::WorldManager::instance().tryMove(mover, randomPlace());
        m_journal.push_back(Line{'m', idOf(mover), result, 0, 0, 0});
    }
}

// Asks for the collisions of random objects at random places both ways, outside any update.
void RandomWorld::probe() {
    for (int i = 0; i < 4; ++i) {
        const Object* mover = randomObject();
        const Vector where = randomPlace();
        EXPECT_EQ(collisionsOf(mover, where, true), collisionsOf(mover, where, false))
            << "object " << idOf(mover) << " at " << where.getX() << ", " << where.getY();
    }
}

void RandomWorld::recordWhereAllStand() {
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        const Object* object = everything.at(i);
        m_journal.push_back(Line{'s', idOf(object), static_cast<int>(object->getSolidity()), 0,
                                 bitsOf(object->getPosition().getX()), bitsOf(object->getPosition().getY())});
    }
}

std::vector<Line> RandomWorld::run(bool throughGrid) {
    zn::WorldManager& world = zn::WorldManager::instance();
    world.setBoundary(Box(Vector(0, 0), 240, 72));
    world.useCollisionGrid(throughGrid);
    m_firstId = create()->getId();
    for (int i = 1; i < FIRST_OBJECTS; ++i) {
        create();
    }
    for (int i = 0; i < UPDATES; ++i) {
        world.update();
        recordWhereAllStand();
        actAsGameCode();
        probe();
    }
    world.stop();
    world.useCollisionGrid(true);
    return m_journal;
}

int countOf(const std::vector<Line>& journal, char kind) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                          [kind](const Line& line) { return line.kind == kind; }));
}

class RandomWorlds : public ::testing::TestWithParam<unsigned> {
protected:
    void TearDown() override { zn::WorldManager::instance().stop(); }
};

TEST_P(RandomWorlds, GiveTheSameEventsThroughTheGridAsTestingEveryObject) {
    const std::vector<Line> throughGrid = RandomWorld(GetParam()).run(true);
    const std::vector<Line> everyObject = RandomWorld(GetParam()).run(false);

    // The worlds must be busy enough to show a difference.
    EXPECT_GT(countOf(throughGrid, 'c'), 1000);
    EXPECT_GT(countOf(throughGrid, 'o'), 50);
    EXPECT_GT(countOf(throughGrid, 's'), 10000);

    const auto difference =
        std::mismatch(throughGrid.begin(), throughGrid.end(), everyObject.begin(), everyObject.end());
    if (difference.first != throughGrid.end() || difference.second != everyObject.end()) {
        const auto index = difference.first - throughGrid.begin();
        ADD_FAILURE() << "the journals differ first at line " << index << " of " << throughGrid.size()
                      << " and " << everyObject.size() << ":\n  through the grid:     "
                      << (difference.first != throughGrid.end() ? *difference.first
                                                                : Line{'-', 0, 0, 0, 0, 0})
                      << "\n  testing every object: "
                      << (difference.second != everyObject.end() ? *difference.second
                                                                 : Line{'-', 0, 0, 0, 0, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWorlds, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

} // namespace
