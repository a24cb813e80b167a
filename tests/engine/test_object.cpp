/*
 * Tests game objects together with the managers that keep track of them: ids, defaults, velocity,
 * a failed sprite change and removal from the world. Objects are made with a bare new and are not
 * deleted here; the fixture stops the world manager after each test instead. A constructed object
 * is in the world's list at once, which is why the tests need no separate call to add it.
 */
#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <ostream>

using zn::Vector;

namespace {

class ObjectTest : public ::testing::Test {
protected:
    // The world manager is one instance for the whole process, so without this stop the objects of
    // one test would still be in its list when the next one runs.
    void TearDown() override { zn::WorldManager::instance().stop(); }
};

TEST_F(ObjectTest, IdsAreConsecutiveAndNeverReused) {
    zn::Object* first = new zn::Object;
    zn::Object* second = new zn::Object;
    // The id is copied out now because the object is not to be used once the world has been
    // stopped.
    const int secondId = second->getId();
    EXPECT_EQ(secondId, first->getId() + 1);

    zn::WorldManager::instance().stop();
    // Stopping the world must not restart the numbering: with ids 7 and 8 handed out above, the
    // next object gets 9.
    EXPECT_EQ((new zn::Object)->getId(), secondId + 1);
}

TEST_F(ObjectTest, NewObjectDefaultsAndIsInTheWorld) {
    zn::Object* object = new zn::Object;
    EXPECT_EQ(object->getType(), "Object");
    EXPECT_EQ(object->getPosition(), Vector(0, 0));
    EXPECT_EQ(object->getDirection(), Vector(1, 0));
    EXPECT_EQ(object->getSpeed(), 0.0f);
    EXPECT_EQ(object->getAltitude(), 0);
    EXPECT_EQ(object->getSolidity(), zn::Solidity::SOLID);
    EXPECT_EQ(object->getAnimation().getSprite(), nullptr);
    EXPECT_EQ(object->getBox().getWidth(), 0.0f);
    EXPECT_EQ(object->getBox().getHeight(), 0.0f);
    EXPECT_TRUE(zn::WorldManager::instance().objects().contains(object));
}

// One velocity and what it must turn into; nextFromOneOne is the position one step after (1, 1),
// which is (1, 1) plus the velocity.
struct VelocityCase {
    const char* name;
    Vector velocity;
    Vector direction;
    float speed;
    Vector nextFromOneOne;
};

// Shows the case by its name in test listings.
void PrintTo(const VelocityCase& c, std::ostream* out) {
    *out << c.name;
}

class SetVelocity : public ObjectTest, public ::testing::WithParamInterface<VelocityCase> {};

// For (3, 4) the speed is the length, 5, and the direction is (3/5, 4/5). Multiplying them gives
// the velocity back, and one step from (1, 1) leads to (4, 5). The float comparison allows for
// rounding, since 0.6 and 0.8 have no exact binary form.
TEST_P(SetVelocity, SplitsIntoUnitDirectionAndSpeed) {
    const VelocityCase& c = GetParam();
    zn::Object* object = new zn::Object;
    object->setPosition(Vector(1, 1));
    object->setVelocity(c.velocity);

    EXPECT_FLOAT_EQ(object->getDirection().getX(), c.direction.getX());
    EXPECT_FLOAT_EQ(object->getDirection().getY(), c.direction.getY());
    EXPECT_FLOAT_EQ(object->getSpeed(), c.speed);
    EXPECT_FLOAT_EQ(object->getVelocity().getX(), c.velocity.getX());
    EXPECT_FLOAT_EQ(object->getVelocity().getY(), c.velocity.getY());
    EXPECT_FLOAT_EQ(object->nextPosition().getX(), c.nextFromOneOne.getX());
    EXPECT_FLOAT_EQ(object->nextPosition().getY(), c.nextFromOneOne.getY());
}

// The zero vector has no direction, and dividing it by its length would give NaN; the case demands
// direction (0, 0) and speed 0, so the object stays at (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, SetVelocity,
    ::testing::Values(VelocityCase{"ThreeFour", Vector(3, 4), Vector(0.6f, 0.8f), 5, Vector(4, 5)},
                      VelocityCase{"Zero", Vector(0, 0), Vector(0, 0), 0, Vector(1, 1)},
                      VelocityCase{"Leftward", Vector(-2, 0), Vector(-1, 0), 2, Vector(-1, 1)}),
    [](const ::testing::TestParamInfo<VelocityCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectTest, UnknownSpriteLabelChangesNothing) {
    zn::Object* object = new zn::Object;
    const zn::Box box(Vector(-1, -2), 2, 4);
    // A box unlike the default one of size zero, so that a failed sprite change that reset the box
    // would show.
    object->setBox(box);

    EXPECT_EQ(object->setSprite("no such sprite"), -1);
    EXPECT_EQ(object->getAnimation().getSprite(), nullptr);
    EXPECT_EQ(object->getBox().getCorner(), box.getCorner());
    EXPECT_EQ(object->getBox().getWidth(), box.getWidth());
}

TEST_F(ObjectTest, DestroyedObjectIsInNoList) {
    zn::WorldManager& world = zn::WorldManager::instance();
    // A second object keeps each type in its manager's table, so a failed withdrawal below means the
    // destroyed object was not in the list, not that the type was gone.
    zn::Object* witness = new zn::Object;
    zn::Object* doomed = new zn::Object;
    // The three types end up with three different managers: step events with the game manager,
    // keyboard events with the input manager and the custom type with the world, as the
    // withdrawals below show.
    for (const char* type : {zn::STEP_EVENT, zn::KEYBOARD_EVENT, "rock_destroy"}) {
        witness->subscribe(type);
        doomed->subscribe(type);
    }

    // The lists are looked at after an update, by which time the queued deletion has been carried
    // out.
    world.queueDeletion(doomed);
    world.update();

    EXPECT_FALSE(world.objects().contains(doomed));
    EXPECT_EQ(zn::GameManager::instance().unsubscribe(doomed, zn::STEP_EVENT), -1);
    EXPECT_EQ(zn::InputManager::instance().unsubscribe(doomed, zn::KEYBOARD_EVENT), -1);
    EXPECT_EQ(world.unsubscribe(doomed, "rock_destroy"), -1);

    const zn::EventStep step(0);
    // The dispatch result counts the objects reached: 1 is the witness alone, 2 would mean that
    // the destroyed object was still subscribed.
    EXPECT_EQ(zn::GameManager::instance().dispatch(&step), 1);
}

} // namespace
