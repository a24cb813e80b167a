/*
 * Checks how many interest lists a manager holds as objects register for event types and withdraw,
 * and what happens when it cannot get another list. The tests read interestListCount() for the
 * lists and use dispatchOf() to see how many registrations an event reaches, so a right count with
 * wrong contents is noticed too. A replaced nothrow operator new lets a test make list allocation
 * fail on demand through one shared flag, which the fixture clears after each test.
 */
#include <zn/DisplayManager.h>
#include <zn/Event.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/LogManager.h>
#include <zn/Manager.h>
#include <zn/Object.h>
#include <zn/ResourceManager.h>
#include <zn/WorldManager.h>

#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

// While set, every allocation that asks not to throw fails, as it would with no memory left.
bool refuseNothrowAllocations = false;

} // namespace

// Replaces the nothrow form for the whole test program, so the flag must be false outside the few
// lines that need it. Plain new is not refused, so strings and vectors keep working while the flag
// is set.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (refuseNothrowAllocations) {
        return nullptr;
    }
    try {
        // Taking the memory from the ordinary operator new lets the ordinary delete release it.
        // The exception must be caught here, because one leaving a noexcept function ends the
        // program.
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

// Returns the count from dispatch(). With a single object this is its number of registrations for
// the type: 0 for none, 1 for one, 2 after subscribing twice.
int dispatchOf(zn::Manager& manager, const std::string& type) {
    zn::Event event;
    event.setType(type);
    return manager.dispatch(&event);
}

class InterestLists : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so a flag still set there cannot make
    // allocations fail in the next test.
    void TearDown() override {
        refuseNothrowAllocations = false;
        zn::WorldManager::instance().stop();
    }
};

TEST_F(InterestLists, StartedManagersHoldNoneBeforeAnyInterest) {
    TempWorkDir dir;
    ASSERT_EQ(zn::GameManager::instance().startHeadless(), 0);

    const zn::Manager* managers[] = {&zn::LogManager::instance(),      &zn::WorldManager::instance(),
                                     &zn::DisplayManager::instance(),  &zn::InputManager::instance(),
                                     &zn::ResourceManager::instance(), &zn::GameManager::instance()};
    for (const zn::Manager* manager : managers) {
        EXPECT_EQ(manager->interestListCount(), 0) << manager->getType();
    }

    // An object's step interest gives the game manager one list and the others none.
    zn::Object* stepper = new zn::Object;
    // The object names no manager here; the counts below show that the interest ends up with the
    // game manager.
    ASSERT_EQ(stepper->subscribe(zn::STEP_EVENT), 0);
    for (const zn::Manager* manager : managers) {
        EXPECT_EQ(manager->interestListCount(), manager == &zn::GameManager::instance() ? 1 : 0)
            << manager->getType();
    }
    zn::GameManager::instance().stop();
}

// Registrations ("+type") and withdrawals ("-type") of one object, and the lists the manager holds after
// them: as many as the most types it held at once.
struct Registrations {
    std::vector<std::string> steps;
    int lists;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Registrations. A failing case then reads like "+a -a holds 1".
void PrintTo(const Registrations& registrations, std::ostream* out) {
    for (const std::string& step : registrations.steps) {
        *out << step << ' ';
    }
    *out << "holds " << registrations.lists;
}

class ListsHeld : public InterestLists, public ::testing::WithParamInterface<Registrations> {};

TEST_P(ListsHeld, AsManyAsTheMostTypesAtOnce) {
    zn::Manager manager;
    zn::Object object;
    for (const std::string& step : GetParam().steps) {
        const std::string type = step.substr(1);
        // Each step must succeed, as a refused one would make the expected number of lists
        // meaningless.
        ASSERT_EQ(step[0] == '+' ? manager.subscribe(&object, type) : manager.unsubscribe(&object, type), 0)
            << step;
    }

    EXPECT_EQ(manager.interestListCount(), GetParam().lists);
    // A list taken over from a type that left holds only the objects of its new type.
    const std::string last = GetParam().steps.back().substr(1);
    // No sequence registers a type twice without withdrawing it between, so the last type reaches
    // the object once after a "+" and not at all after a "-".
    EXPECT_EQ(dispatchOf(manager, last), GetParam().steps.back()[0] == '+' ? 1 : 0);
    // Ends at the first refusal, which comes at once if the last step already withdrew the type.
    while (manager.unsubscribe(&object, last) == 0) {
    }
}

// In the fifth sequence a, b and c take three lists, b and a leave two of them empty, d and e take
// those over, and f needs a fourth. The last one shows that emptied lists are kept: c reuses one
// of two, and the count stays 2.
INSTANTIATE_TEST_SUITE_P(Sequences, ListsHeld,
                         ::testing::Values(Registrations{{"+a"}, 1}, Registrations{{"+a", "-a"}, 1},
                                           Registrations{{"+a", "+b", "-a", "+c"}, 2},
                                           Registrations{{"+a", "-a", "+b", "-b", "+c"}, 1},
                                           Registrations{{"+a", "+b", "+c", "-b", "-a", "+d", "+e", "+f"}, 4},
                                           Registrations{{"+a", "+b", "-b", "-a", "+c"}, 2}));

TEST_F(InterestLists, FullTableHoldsOneListPerTypeAndRefusesTheNext) {
    zn::Manager manager;
    zn::Object object;
    for (int i = 0; i < zn::EVENT_TYPE_CAPACITY; ++i) {
        ASSERT_EQ(manager.subscribe(&object, "type" + std::to_string(i)), 0);
    }

    // The limit is on types, not objects: the same object is refused because its type would need
    // one list more than the table has room for. The refusal leaves the count unchanged.
    EXPECT_EQ(manager.subscribe(&object, "extra"), -1);
    EXPECT_EQ(manager.interestListCount(), zn::EVENT_TYPE_CAPACITY);
    for (int i = 0; i < zn::EVENT_TYPE_CAPACITY; ++i) {
        ASSERT_EQ(manager.unsubscribe(&object, "type" + std::to_string(i)), 0);
    }
}

TEST_F(InterestLists, ListThatCannotBeAllocatedRefusesTheTypeUntilMemoryComesBack) {
    zn::Manager manager;
    zn::Object object;

    refuseNothrowAllocations = true;
    EXPECT_EQ(manager.subscribe(&object, "hungry"), -1);
    refuseNothrowAllocations = false;
    // The failed subscribe must leave no trace: no list counted, nothing delivered, and nothing to
    // withdraw.
    EXPECT_EQ(manager.interestListCount(), 0);
    EXPECT_EQ(dispatchOf(manager, "hungry"), 0);
    EXPECT_EQ(manager.unsubscribe(&object, "hungry"), -1);

    EXPECT_EQ(manager.subscribe(&object, "hungry"), 0);
    EXPECT_EQ(dispatchOf(manager, "hungry"), 1);
    // A type whose list is there already needs no memory.
    refuseNothrowAllocations = true;
    // The object is already registered, and the second registration is kept as well, so one event
    // is delivered twice from the same single list.
    EXPECT_EQ(manager.subscribe(&object, "hungry"), 0);
    refuseNothrowAllocations = false;
    EXPECT_EQ(dispatchOf(manager, "hungry"), 2);
    EXPECT_EQ(manager.interestListCount(), 1);
    while (manager.unsubscribe(&object, "hungry") == 0) {
    }
}

} // namespace
