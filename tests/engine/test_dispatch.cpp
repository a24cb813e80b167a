/*
 * Checks how objects register for event types with the managers and how a manager delivers an
 * event to the registered objects. Listeners append their names to a journal owned by the fixture,
 * so a test can compare both the order of delivery and the count that dispatch returns. Reactions
 * run inside a delivery and change registrations while it is under way. The later tests fill the
 * table of types, an object's own interests and a type's list to their capacities, and the last
 * one checks which manager takes which type.
 */
#include <zn/Event.h>
#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes its name to a shared journal for every event it gets, then runs its reaction, if it has one.
class Listener : public zn::Object {
public:
    // The journal is borrowed, not owned, so it must outlive every event the listener gets.
    Listener(std::string name, std::vector<std::string>* journal)
        : m_name(std::move(name)), m_journal(journal) {}

    // The name goes into the journal before the reaction runs, so a listener that withdraws itself
    // in its reaction is still recorded.
    int handleEvent(const zn::Event*) override {
        m_journal->push_back(m_name);
        if (reaction) {
            reaction();
        }
        return 1;
    }

    // Left empty, it tests as false and the listener only writes its name; calling an empty
    // std::function would throw.
    std::function<void()> reaction;

private:
    std::string m_name;
    std::vector<std::string>* m_journal;
};

zn::Event eventOfType(const std::string& type) {
    zn::Event event;
    event.setType(type);
    return event;
}

class Dispatch : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the journal the listeners point to still
    // exists while the world stops.
    void TearDown() override { zn::WorldManager::instance().stop(); }

    Listener* listener(const std::string& name) { return new Listener(name, &journal); }

    // The event lives on the stack and is gone once dispatch returns, so nothing may keep its
    // address.
    int step() {
        const zn::EventStep event(0);
        return zn::GameManager::instance().dispatch(&event);
    }

    int dispatchToWorld(const std::string& type) {
        const zn::Event event = eventOfType(type);
        return zn::WorldManager::instance().dispatch(&event);
    }

    std::vector<std::string> journal;
};

TEST_F(Dispatch, TypeNobodyRegisteredForReachesNobody) {
    listener("A")->subscribe("rock_destroy");
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(dispatchToWorld("zn::view"), 0);
    EXPECT_TRUE(journal.empty());
}

// The listeners are created as C, B, A but registered as A, B, C, so delivery in order of creation
// would fail.
TEST_F(Dispatch, DeliversInOrderOfRegistration) {
    Listener* c = listener("C");
    Listener* b = listener("B");
    Listener* a = listener("A");
    a->subscribe(zn::STEP_EVENT);
    b->subscribe(zn::STEP_EVENT);
    c->subscribe(zn::STEP_EVENT);

    EXPECT_EQ(step(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
}

// The result is that of a walk by position: B at position 1 withdraws, C moves from 2 to 1, and
// the walk goes on at 2, past the end. C misses this event but gets the next one.
TEST_F(Dispatch, HandlerWithdrawingItselfStillGetsTheEventButTheNextInLineDoesNot) {
    Listener* a = listener("A");
    Listener* b = listener("B");
    Listener* c = listener("C");
    a->subscribe(zn::STEP_EVENT);
    b->subscribe(zn::STEP_EVENT);
    c->subscribe(zn::STEP_EVENT);
    b->reaction = [b] { b->unsubscribe(zn::STEP_EVENT); };

    EXPECT_EQ(step(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));

    journal.clear();
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "C"}));
}

// Registrations are not merged: two of them give two deliveries, and one unsubscribe takes away
// just one.
TEST_F(Dispatch, ObjectRegisteredTwiceGetsEachEventTwice) {
    Listener* a = listener("A");
    a->subscribe(zn::KEYBOARD_EVENT);
    a->subscribe(zn::KEYBOARD_EVENT);
    const zn::EventKeyboard key;

    EXPECT_EQ(zn::InputManager::instance().dispatch(&key), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "A"}));

    journal.clear();
    EXPECT_EQ(a->unsubscribe(zn::KEYBOARD_EVENT), 0);
    EXPECT_EQ(zn::InputManager::instance().dispatch(&key), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
}

TEST_F(Dispatch, ObjectRegisteredDuringDeliveryGetsTheNextEvent) {
    Listener* a = listener("A");
    a->subscribe(zn::STEP_EVENT);
    bool created = false;
    // The reaction runs again on the second step; the flag keeps it from registering another "New"
    // then.
    a->reaction = [this, &created] {
        if (!created) {
            listener("New")->subscribe(zn::STEP_EVENT);
            created = true;
        }
    };

    EXPECT_EQ(step(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"A"});

    journal.clear();
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "New"}));
}

// When a handler empties the list of the type being delivered, that type leaves the table and the next
// type's list moves into its slot; the rest of the delivery must not reach that other list.
class EmptiedDuringDelivery : public Dispatch, public ::testing::WithParamInterface<int> {};

TEST_P(EmptiedDuringDelivery, DoesNotReachTheObjectsOfTheNextType) {
    std::vector<Listener*> alphas;
    for (int i = 0; i < GetParam(); ++i) {
        alphas.push_back(listener("alpha" + std::to_string(i)));
        alphas.back()->subscribe("alpha");
    }
    for (const char* name : {"beta0", "beta1", "beta2"}) {
        listener(name)->subscribe("beta");
    }
    // The first alpha withdraws all of them, itself included. With two alphas, alpha1 is gone
    // before its turn, so the count is 1 for either parameter.
    alphas.front()->reaction = [alphas] {
        for (Listener* alpha : alphas) {
            alpha->unsubscribe("alpha");
        }
    };

    EXPECT_EQ(dispatchToWorld("alpha"), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"alpha0"});

    journal.clear();
    // The beta listeners were passed over during the alpha delivery but must still be registered.
    EXPECT_EQ(dispatchToWorld("beta"), 3);
    EXPECT_EQ(dispatchToWorld("alpha"), 0);
}

INSTANTIATE_TEST_SUITE_P(AlphaObjects, EmptiedDuringDelivery, ::testing::Values(1, 2));

// If "ping" has slot 0 and "news" slot 1, the reaction moves "news" to 0 and puts "fresh" in 1. A
// delivery that kept to slot 1 would then find a list of one object and stop after the first
// reader.
TEST_F(Dispatch, EarlierTypeLeavingTheTableDuringDeliveryDoesNotCutItShort) {
    Listener* pinger = listener("pinger");
    pinger->subscribe("ping");
    Listener* first = listener("first");
    for (Listener* reader : {first, listener("second"), listener("third")}) {
        reader->subscribe("news");
    }
    // "ping" leaves the table ahead of "news", then a type new to the table is added.
    first->reaction = [pinger, first] {
        pinger->unsubscribe("ping");
        first->subscribe("fresh");
    };

    EXPECT_EQ(dispatchToWorld("news"), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(Dispatch, FullTableRefusesANewTypeUntilATypeLeaves) {
    Listener* filler = listener("filler");
    // One object holds all these registrations, so its own interest table must have room for
    // EVENT_TYPE_CAPACITY of them.
    for (int i = 0; i < zn::EVENT_TYPE_CAPACITY; ++i) {
        ASSERT_EQ(filler->subscribe("type" + std::to_string(i)), 0);
    }
    Listener* late = listener("late");

    EXPECT_EQ(late->subscribe("extra"), -1);
    EXPECT_EQ(late->unsubscribe("extra"), -1);
    // "type5" is already in the table, so a further object for it needs no new slot.
    EXPECT_EQ(late->subscribe("type5"), 0);

    // Withdrawing the only object of a type frees its slot.
    EXPECT_EQ(filler->unsubscribe("type0"), 0);
    EXPECT_EQ(dispatchToWorld("type0"), 0);
    EXPECT_EQ(late->subscribe("extra"), 0);
    EXPECT_EQ(dispatchToWorld("extra"), 1);
    // "extra" took the freed slot, so "type0" now counts as a new type. The filler gave up one
    // interest before, so the refusal comes from the full table of types.
    EXPECT_EQ(filler->subscribe("type0"), -1);
}

TEST_F(Dispatch, ObjectWithAFullInterestTableRefusesWithoutAskingAManager) {
    Listener* a = listener("A");
    for (int i = 0; i < zn::INTEREST_CAPACITY; ++i) {
        // Repeating one type fills the object's interests while using a single slot in the
        // manager's table of types.
        ASSERT_EQ(a->subscribe("rock_destroy"), 0);
    }

    EXPECT_EQ(a->subscribe("fresh"), -1);
    // No delivery shows that the refused registration did not reach the manager either.
    EXPECT_EQ(dispatchToWorld("fresh"), 0);
    EXPECT_EQ(a->unsubscribe("fresh"), -1);
    EXPECT_EQ(dispatchToWorld("rock_destroy"), zn::INTEREST_CAPACITY);
}

TEST_F(Dispatch, WithdrawingFromAFullInterestTableMakesRoomForExactlyOne) {
    Listener* a = listener("A");
    for (int i = 0; i < zn::INTEREST_CAPACITY; ++i) {
        // The remainder spreads the registrations over seven types, "type0" to "type6", in turn.
        ASSERT_EQ(a->subscribe("type" + std::to_string(i % 7)), 0);
    }

    EXPECT_EQ(a->unsubscribe("type3"), 0);
    EXPECT_EQ(a->subscribe("fresh"), 0);
    EXPECT_EQ(a->subscribe("fresher"), -1);
    EXPECT_EQ(dispatchToWorld("fresh"), 1);
    // One of the fourteen "type3" registrations went; the others stay.
    EXPECT_EQ(dispatchToWorld("type3"), zn::INTEREST_CAPACITY / 7 - 1);
}

TEST_F(Dispatch, FullListIgnoresARegistrationThatBothSidesReportAsDone) {
    zn::WorldManager& world = zn::WorldManager::instance();
    zn::Object* filler = new zn::Object;
    for (int i = 0; i < zn::LIST_CAPACITY; ++i) {
        // Registering straight with the manager bypasses the filler's own interest table, so one
        // object can fill the whole list.
        ASSERT_EQ(world.subscribe(filler, "crowded"), 0);
    }
    Listener* late = listener("late");

    EXPECT_EQ(world.subscribe(late, "crowded"), 0);
    EXPECT_EQ(late->subscribe("crowded"), 0);
    EXPECT_EQ(dispatchToWorld("crowded"), zn::LIST_CAPACITY);
    EXPECT_TRUE(journal.empty());
    // The manager never held it, so withdrawing fails.
    EXPECT_EQ(late->unsubscribe("crowded"), -1);

    // The filler was registered on the manager's side only, so its destructor cannot withdraw it.
    while (world.unsubscribe(filler, "crowded") == 0) {
    }
}

// An object's registration for a type lands with the one manager whose acceptsEventType() is true for it,
// and only events sent by that manager reach the object.
class Routing : public Dispatch, public ::testing::WithParamInterface<const char*> {};

TEST_P(Routing, RegistrationLandsWithTheOneManagerThatAcceptsTheType) {
    const std::string type = GetParam();
    zn::Manager* managers[] = {&zn::GameManager::instance(), &zn::InputManager::instance(),
                               &zn::WorldManager::instance()};
    ASSERT_EQ(listener("routed")->subscribe(type), 0);

    int accepting = 0;
    // A plain Event carrying just the type's name is enough for every manager, as the delivery
    // here depends on that name and not on the event's class.
    const zn::Event event = eventOfType(type);
    for (zn::Manager* manager : managers) {
        const bool accepts = manager->acceptsEventType(type);
        accepting += accepts ? 1 : 0;
        // The same event goes to all three managers, so a registration that landed with the wrong
        // one, or with two, shows as a wrong count.
        EXPECT_EQ(manager->dispatch(&event), accepts ? 1 : 0) << manager->getType();
    }
    EXPECT_EQ(accepting, 1);
}

INSTANTIATE_TEST_SUITE_P(EngineAndGameTypes, Routing,
                         ::testing::Values("zn::step", "zn::keyboard", "zn::watcher-keyboard", "zn::mouse",
                                           "zn::focus", "zn::view", "zn::collision", "zn::out",
                                           "rock_destroy"));

} // namespace
