/*
 * Exercises how the world deletes and moves its objects and how its view follows one of them.
 * Objects join the world when they are constructed, so the tests do not insert them. Deletions are
 * queued and then carried out by update, which also applies velocities and moves the view along
 * with the followed object. Destructor calls are counted in the fixture, where they can still be
 * read once the objects are gone.
 */
#include <zn/Event.h>
#include <zn/EventCollision.h>
#include <zn/Object.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

using zn::Box;
using zn::Vector;

namespace {

// Counts its own destruction and the collision events it gets; from its destructor it queues the
// object given as its heir, as a game object's destructor may.
class Tracked : public zn::Object {
public:
    // The counter must outlive the object, because the destructor writes to it. An heir has to be
    // constructed first, so that its pointer exists to be passed here.
    explicit Tracked(int* deaths, zn::Object* heir = nullptr) : m_deaths(deaths), m_heir(heir) {}
    ~Tracked() override {
        ++*m_deaths;
        if (m_heir != nullptr) {
            zn::WorldManager::instance().queueDeletion(m_heir);
        }
    }

    int handleEvent(const zn::Event* event) override {
        if (event->getType() == zn::COLLISION_EVENT) {
            ++collisions;
        }
        // Zero even for a counted collision, so tests read the collisions field rather than the
        // result.
        return 0;
    }

    int collisions = 0;

private:
    int* m_deaths;
    zn::Object* m_heir;
};

class World : public ::testing::Test {
protected:
    void SetUp() override {
        world.setBoundary(Box(Vector(0, 0), 240, 72));
        world.setView(Box(Vector(0, 0), 80, 24));
    }
    void TearDown() override { world.stop(); }

    zn::WorldManager& world = zn::WorldManager::instance();
    int deaths = 0;
};

// The second request must be dropped while the first is still waiting; otherwise update would
// delete the same pointer twice.
TEST_F(World, ObjectQueuedTwiceIsDeletedOnce) {
    Tracked* object = new Tracked(&deaths);
    world.queueDeletion(object);
    world.queueDeletion(object);

    world.update();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(world.objects().size(), 0);
}

// Deleting first queues middle, and deleting middle queues last, so the queue grows while update
// is working through it. Three deaths after one update show that it carries on until nothing is
// left.
TEST_F(World, ObjectsQueuedByADestructorGoInTheSameUpdate) {
    Tracked* last = new Tracked(&deaths);
    Tracked* middle = new Tracked(&deaths, last);
    Tracked* first = new Tracked(&deaths, middle);
    world.queueDeletion(first);

    world.update();
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(world.objects().size(), 0);
}

TEST_F(World, QueuedObjectLivesOnUntilTheNextUpdate) {
    Tracked* object = new Tracked(&deaths);
    object->subscribe("rock_destroy");
    world.queueDeletion(object);

    zn::Event rock;
    rock.setType("rock_destroy");
    // The 1 counts the objects the event reached, not their results, since Tracked returns 0 from
    // handleEvent.
    EXPECT_EQ(world.dispatch(&rock), 1);
    // Zero means the move was made: a queued object can still move as well as receive events.
    EXPECT_EQ(world.tryMove(object, Vector(3, 3)), 0);
    EXPECT_TRUE(world.objects().contains(object));
    EXPECT_EQ(deaths, 0);

    world.update();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(world.objects().contains(object));
}

TEST_F(World, UpdateMovesOnlyObjectsThatWouldChangePlace) {
    // Two still objects on the same spot would collide if either were tried at its own position.
    Tracked* still = new Tracked(&deaths);
    Tracked* stillToo = new Tracked(&deaths);
    still->setPosition(Vector(10, 10));
    stillToo->setPosition(Vector(10, 10));
    Tracked* mover = new Tracked(&deaths);
    mover->setPosition(Vector(50, 50));
    // One update adds the velocity once, 50 + 2 = 52, and the path stays well clear of the two
    // still objects.
    mover->setVelocity(Vector(2, 0));

    world.update();
    EXPECT_EQ(mover->getPosition(), Vector(52, 50));
    EXPECT_EQ(still->collisions, 0);
    EXPECT_EQ(stillToo->collisions, 0);
}

struct CentreCase {
    const char* name;
    Box boundary;
    Vector position;
    // The view's expected top left corner after centring.
    Vector corner;
};

// Shows the case by its name in test listings.
void PrintTo(const CentreCase& c, std::ostream* out) {
    *out << c.name;
}

class CentreViewOn : public World, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CentreViewOn, KeepsTheViewInsideTheBoundary) {
    const CentreCase& c = GetParam();
    world.setBoundary(c.boundary);
    world.centreViewOn(c.position);

    EXPECT_EQ(world.getView().getCorner(), c.corner);
    EXPECT_EQ(world.getView().getWidth(), 80);
    EXPECT_EQ(world.getView().getHeight(), 24);
}

const Box WIDE(Vector(0, 0), 240, 72);

// The corner is the position less half the view, (40, 12), kept between 0 and the boundary's size
// less the view's, here (160, 48). For (235, 70) that gives (195, 58), cut back to (160, 48).
// Fractions are kept, as in 60.5. With a 40 x 10 boundary the upper limit would be negative, and
// the corner stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentreViewOn,
    ::testing::Values(
        CentreCase{"Middle", WIDE, Vector(120, 36), Vector(80, 24)},
        CentreCase{"NearTopLeft", WIDE, Vector(5, 5), Vector(0, 0)},
        CentreCase{"NearBottomRight", WIDE, Vector(235, 70), Vector(160, 48)},
        CentreCase{"OffCentre", WIDE, Vector(100.5f, 20), Vector(60.5f, 8)},
        CentreCase{"BoundaryCornerIgnored", Box(Vector(30, 30), 240, 72), Vector(5, 5), Vector(0, 0)},
        CentreCase{"ViewLargerThanBoundary", Box(Vector(0, 0), 40, 10), Vector(30, 8), Vector(0, 0)}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return std::string(info.param.name); });

TEST_F(World, FollowingAnObjectOutsideTheWorldFails) {
    zn::Object* followed = new zn::Object;
    followed->setPosition(Vector(120, 36));
    ASSERT_EQ(world.followObject(followed), 0);
    // Following centres the view at once, before any update: (120 - 40, 36 - 12) is (80, 24).
    EXPECT_EQ(world.getView().getCorner(), Vector(80, 24));

    std::unique_ptr<zn::Object> outsider(new zn::Object);
    // Takes the object out of the world, leaving the unique_ptr as its owner; otherwise the world
    // would still list it after the pointer deletes it.
    world.dropObject(outsider.get());
    outsider->setPosition(Vector(5, 5));

    // A refused call must leave the earlier choice in force. Following the outsider at (5, 5)
    // would have moved the view's corner to (0, 0).
    EXPECT_EQ(world.followObject(outsider.get()), -1);
    EXPECT_EQ(world.getFollowed(), followed);
    EXPECT_EQ(world.getView().getCorner(), Vector(80, 24));
}

TEST_F(World, ViewStaysPutOnceTheFollowedObjectIsGone) {
    zn::Object* followed = new zn::Object;
    followed->setPosition(Vector(120, 36));
    world.followObject(followed);
    world.queueDeletion(followed);
    world.update();
    EXPECT_EQ(world.getFollowed(), nullptr);

    // Likely to take the freed object's memory, and with it a stale pointer's identity.
    zn::Object* other = new zn::Object;
    // If the new object were taken for the followed one, this move would bring the corner to (160,
    // 48).
    world.tryMove(other, Vector(200, 60));
    EXPECT_EQ(world.getView().getCorner(), Vector(80, 24));
}

TEST_F(World, ViewObjectsMoveAfterTheViewHasFollowed) {
    // Created first, so a single pass in list order would move it before the view moves.
    zn::ViewObject* display = new zn::ViewObject;
    zn::Object* followed = new zn::Object;
    followed->setPosition(Vector(120, 36));
    followed->setVelocity(Vector(10, 0));
    world.followObject(followed);

    world.update();
    // The followed object goes from 120 to 130, so the corner becomes 130 - 40 = 90. The display
    // then stands at 90 + 40 = 130; placed before the view moved, it would be at 120.
    EXPECT_EQ(world.getView().getCorner(), Vector(90, 24));
    EXPECT_EQ(display->getPosition(), Vector(130, 25));
}

} // namespace
