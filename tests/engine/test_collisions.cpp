/*
 * Checks what happens when the world manager is asked to move an object: who hears of a collision,
 * whether the move is refused, when an out event is sent and when the view follows. The objects
 * append the events they get to one journal held by the fixture, and a test compares it with the
 * result of tryMove and the final position. The world is a shared instance, so the fixture sets
 * its boundary and view before a test and stops it afterwards.
 */
#include <zn/Event.h>
#include <zn/EventCollision.h>
#include <zn/EventOut.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using zn::Box;
using zn::Solidity;
using zn::Vector;

namespace {

// One event as an object received it.
struct Received {
    const zn::Object* receiver;
    std::string type;
    Vector receiverAt;
    // Collision events only.
    const zn::Object* first;
    const zn::Object* second;
    // Position carried by the event; the tests expect the target of the move here, not where the
    // mover stands.
    Vector where;
};

// A one-cell object that writes every event it gets to a shared journal. On an out event it can jump
// elsewhere, to show that the world puts it back.
class Recorder : public zn::Object {
public:
    Recorder(std::vector<Received>* journal, Solidity solidity, const Vector& position) : m_journal(journal) {
        setSolidity(solidity);
        setPosition(position);
        // The box is relative to the position: an object at (11, 10) spans 11 to 12 across and 10
        // to 11 down.
        setBox(Box(Vector(0, 0), 1, 1));
    }

    int handleEvent(const zn::Event* event) override {
        Received received{this, event->getType(), getPosition(), nullptr, nullptr, Vector()};
        if (event->getType() == zn::COLLISION_EVENT) {
            // The type string alone decides this cast, so an event of this type has to be an
            // EventCollision.
            const auto* collision = static_cast<const zn::EventCollision*>(event);
            received.first = collision->getFirst();
            received.second = collision->getSecond();
            received.where = collision->getPosition();
        }
        m_journal->push_back(received);
        // The entry is already stored, so receiverAt shows the place before the jump.
        if (event->getType() == zn::OUT_EVENT && jumpOnOut) {
            setPosition(Vector(1, 1));
        }
        return 1;
    }

    bool jumpOnOut = false;

private:
    std::vector<Received>* m_journal;
};

class Collisions : public ::testing::Test {
protected:
    void SetUp() override {
        world.setBoundary(Box(Vector(0, 0), 240, 72));
        world.setView(Box(Vector(0, 0), 80, 24));
    }
    void TearDown() override { world.stop(); }

    // Nothing here hands the object to the world: the tests count on construction alone to make it
    // take part in collisions.
    Recorder* make(Solidity solidity, const Vector& position) {
        return new Recorder(&journal, solidity, position);
    }

    int countOf(const std::string& type) const {
        int count = 0;
        for (const Received& received : journal) {
            count += received.type == type ? 1 : 0;
        }
        return count;
    }

    void expectCollision(const Received& received, const zn::Object* receiver, const zn::Object* mover,
                         const zn::Object* other, const Vector& where) const {
        EXPECT_EQ(received.type, zn::COLLISION_EVENT);
        EXPECT_EQ(received.receiver, receiver);
        EXPECT_EQ(received.first, mover);
        EXPECT_EQ(received.second, other);
        EXPECT_EQ(received.where, where);
    }

    zn::WorldManager& world = zn::WorldManager::instance();
    std::vector<Received> journal;
};

struct SolidityCase {
    // Also becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    Solidity mover;
    Solidity other;
    bool reported;
    bool moved;
};

// Shows the case by its name in test listings.
void PrintTo(const SolidityCase& c, std::ostream* out) {
    *out << c.name;
}

class BySolidity : public Collisions, public ::testing::WithParamInterface<SolidityCase> {};

TEST_P(BySolidity, ReportsAndRefusesAsTheTableSays) {
    const SolidityCase& c = GetParam();
    Recorder* mover = make(c.mover, Vector(10, 10));
    Recorder* other = make(c.other, Vector(12, 10));
    const Vector target(12, 10);

    const int result = world.tryMove(mover, target);

    EXPECT_EQ(result, c.moved ? 0 : -1);
    EXPECT_EQ(mover->getPosition(), c.moved ? target : Vector(10, 10));
    if (c.reported) {
        ASSERT_EQ(journal.size(), 2u);
        expectCollision(journal[0], mover, mover, other, target);
        expectCollision(journal[1], other, mover, other, target);
    } else {
        EXPECT_TRUE(journal.empty());
    }
}

// The rows cover the nine ordered pairs of these three solidities. A collision is reported when
// neither side is intangible, and a reported move is refused only if the object in the way is
// solid.
INSTANTIATE_TEST_SUITE_P(
    Table, BySolidity,
    ::testing::Values(
        SolidityCase{"SolidIntoSolid", Solidity::SOLID, Solidity::SOLID, true, false},
        SolidityCase{"SolidIntoPassable", Solidity::SOLID, Solidity::PASSABLE, true, true},
        SolidityCase{"SolidIntoIntangible", Solidity::SOLID, Solidity::INTANGIBLE, false, true},
        SolidityCase{"PassableIntoSolid", Solidity::PASSABLE, Solidity::SOLID, true, false},
        SolidityCase{"PassableIntoPassable", Solidity::PASSABLE, Solidity::PASSABLE, true, true},
        SolidityCase{"PassableIntoIntangible", Solidity::PASSABLE, Solidity::INTANGIBLE, false, true},
        SolidityCase{"IntangibleIntoSolid", Solidity::INTANGIBLE, Solidity::SOLID, false, true},
        SolidityCase{"IntangibleIntoPassable", Solidity::INTANGIBLE, Solidity::PASSABLE, false, true},
        SolidityCase{"IntangibleIntoIntangible", Solidity::INTANGIBLE, Solidity::INTANGIBLE, false, true}),
    [](const ::testing::TestParamInfo<SolidityCase>& info) { return std::string(info.param.name); });

TEST_F(Collisions, EveryCollisionIsReportedInWorldOrderMoverFirst) {
    Recorder* wall = make(Solidity::SOLID, Vector(12, 10));
    // Spans 10.5 to 11.5 down, so it overlaps the target cell, which spans 10 to 11.
    Recorder* enemy = make(Solidity::PASSABLE, Vector(12, 10.5f));
    Recorder* mover = make(Solidity::SOLID, Vector(10, 10));
    const Vector target(12, 10);

    EXPECT_EQ(world.tryMove(mover, target), -1);

    // The enemy is still told after the wall has refused the move.
    ASSERT_EQ(journal.size(), 4u);
    expectCollision(journal[0], mover, mover, wall, target);
    expectCollision(journal[1], wall, mover, wall, target);
    expectCollision(journal[2], mover, mover, enemy, target);
    expectCollision(journal[3], enemy, mover, enemy, target);
    // The mover is told before it moves: the event names the target while the mover still stands
    // at its start.
    EXPECT_EQ(journal[0].receiverAt, Vector(10, 10));
    EXPECT_EQ(mover->getPosition(), Vector(10, 10));
}

TEST_F(Collisions, BoxesTouchingAtAnEdgeCollide) {
    make(Solidity::SOLID, Vector(12, 10));
    Recorder* mover = make(Solidity::SOLID, Vector(10, 10));

    EXPECT_EQ(world.tryMove(mover, Vector(10.5f, 10)), 0);
    EXPECT_TRUE(journal.empty());

    // The mover's right edge would lie on the wall's left edge.
    EXPECT_EQ(world.tryMove(mover, Vector(11, 10)), -1);
    EXPECT_EQ(countOf(zn::COLLISION_EVENT), 2);
    // The refusal leaves the position of the last accepted move, not the starting one.
    EXPECT_EQ(mover->getPosition(), Vector(10.5f, 10));
}

TEST_F(Collisions, OutEventComesOnceWhenTheObjectLeavesTheWorldEntirely) {
    Recorder* object = make(Solidity::SOLID, Vector(238, 36));
    object->jumpOnOut = true;

    // Touching the boundary's right edge is still inside.
    EXPECT_EQ(world.tryMove(object, Vector(239, 36)), 0);
    EXPECT_EQ(countOf(zn::OUT_EVENT), 0);

    // The left edge is now past 240, so no part touches the world any more.
    EXPECT_EQ(world.tryMove(object, Vector(240.5f, 36)), 0);
    ASSERT_EQ(countOf(zn::OUT_EVENT), 1);
    EXPECT_EQ(journal.back().receiverAt, Vector(240.5f, 36));
    // The handler jumped to (1, 1), yet the target of the move stands once tryMove returns.
    EXPECT_EQ(object->getPosition(), Vector(240.5f, 36));

    // Neither a move from outside to outside nor the return inside sends another out event.
    world.tryMove(object, Vector(245, 36));
    world.tryMove(object, Vector(100, 36));
    EXPECT_EQ(countOf(zn::OUT_EVENT), 1);
}

TEST_F(Collisions, OnlyASuccessfulMoveOfTheFollowedObjectRecentresTheView) {
    Recorder* player = make(Solidity::SOLID, Vector(120, 36));
    make(Solidity::SOLID, Vector(125, 36));
    world.followObject(player);
    // Set again after following starts, so the view has a known corner whatever followObject did
    // to it.
    world.setView(Box(Vector(0, 0), 80, 24));

    EXPECT_EQ(world.tryMove(player, Vector(125, 36)), -1);
    // Centring on the player at (120, 36) would have given (80, 24).
    EXPECT_EQ(world.getView().getCorner(), Vector(0, 0));

    EXPECT_EQ(world.tryMove(player, Vector(100, 36)), 0);
    // The view is 80 by 24, so centring on (100, 36) gives 100 - 40 = 60 and 36 - 12 = 24.
    EXPECT_EQ(world.getView().getCorner(), Vector(60, 24));
}

} // namespace
