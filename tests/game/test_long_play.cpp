// Long scripted play: the real menus, creatures, enemies and spawners played for many steps with random keys
// from a fixed seed, dying and starting again from the title page. Run under the sanitizers it shows that no
// game path crashes, leaks or corrupts memory; it also checks that the world stays bounded and the heap flat.
//
// ZENTHO_LONG_PLAY_STEPS sets the steps per creature (a short run by default; 100000 for the full run).
#include "GameFixture.h"

#include "pages/GameStart.h"
#include "replays/CalendarSecond.h"

#include <zn/WorldManager.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <random>

namespace {

using zn::Key;

// The most objects the world may hold at once during play.
const int OBJECT_BOUND = 1500;
// How much the heap in use may grow after the warm-up, in bytes.
const std::size_t HEAP_GROWTH_BOUND = 4 * 1024 * 1024;
// Real play moves the calendar on by a second every 30 steps, which changes the enemies' random choices.
const int STEPS_PER_SECOND = 30;

int stepsPerCreature() {
    const char* steps = std::getenv("ZENTHO_LONG_PLAY_STEPS");
    return steps != nullptr ? std::atoi(steps) : 3000;
}

// Bytes the program holds on the heap now.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// The program's resident memory in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

bool builtWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

struct CreatureCase {
    const char* name;
    Key choice;
};

void PrintTo(const CreatureCase& c, std::ostream* out) {
    *out << c.name;
}

class LongPlay : public GameFixture, public ::testing::WithParamInterface<CreatureCase> {
protected:
    // One frame of a player who presses and holds keys at random; on the title page it chooses this test's
    // creature and starts play, and it never quits.
    void playOneFrame() {
        fixCalendarSecond(FIXED_SECOND + nextStep() / STEPS_PER_SECOND);
        if (!objectsOfType("GameStart").empty()) {
            m_down.clear();
            frame({Key::C});
            frame({GetParam().choice});
            frame({Key::P});
            ++games;
            return;
        }
        std::vector<Key> pressed;
        if (m_random() % 4 == 0) {
            pressed.push_back(PLAY_KEYS[m_random() % PLAY_KEYS.size()]);
        }
        if (m_random() % 8 == 0) {
            toggleDirection(DIRECTIONS[m_random() % DIRECTIONS.size()]);
        }
        frame(pressed);
    }

    void toggleDirection(Key key) {
        const auto held = std::find(m_down.begin(), m_down.end(), key);
        if (held == m_down.end()) {
            m_down.push_back(key);
            holdDown(key);
        } else {
            m_down.erase(held);
            letGo(key);
        }
    }

    int games = 0;

private:
    const std::vector<Key> PLAY_KEYS = {Key::Q, Key::E, Key::LEFT_SHIFT, Key::RIGHT_SHIFT, Key::P,
                                        Key::B, Key::C, Key::NUM_1,      Key::SPACE,       Key::F1};
    const std::vector<Key> DIRECTIONS = {Key::W,          Key::A,           Key::S,        Key::D,
                                         Key::LEFT_ARROW, Key::RIGHT_ARROW, Key::UP_ARROW, Key::DOWN_ARROW};
    std::mt19937 m_random{20261215};
    std::vector<Key> m_down;
};

TEST_P(LongPlay, PlaysOnWithinItsBounds) {
    new GameStart;
    const int steps = stepsPerCreature();
    const int warmUp = steps / 5;
    int peakObjects = 0;
    std::size_t warmUpHeap = 0;
    std::size_t peakHeap = 0;
    long peakResident = 0;
    for (int step = 0; step < steps; ++step) {
        playOneFrame();
        const int objects = zn::WorldManager::instance().objects().size();
        peakObjects = std::max(peakObjects, objects);
        ASSERT_LT(objects, OBJECT_BOUND) << "at step " << step;
        if (step < warmUp) {
            warmUpHeap = std::max(warmUpHeap, heapInUse());
        } else {
            peakHeap = std::max(peakHeap, heapInUse());
        }
        if (step % 1000 == 0) {
            peakResident = std::max(peakResident, residentBytes());
        }
    }
    EXPECT_GT(games, 1) << "the creature died and play started again";
    if (!builtWithAddressSanitizer()) {
        EXPECT_LE(peakHeap, warmUpHeap + HEAP_GROWTH_BOUND) << "the heap keeps growing after the warm-up";
    }
    std::printf("%s: %d steps, %d games, peak objects %d, heap after warm-up %zu KB (warm-up peak %zu KB), "
                "peak resident %ld KB\n",
                GetParam().name, steps, games, peakObjects, peakHeap / 1024, warmUpHeap / 1024,
                peakResident / 1024);
}

INSTANTIATE_TEST_SUITE_P(Game, LongPlay,
                         ::testing::Values(CreatureCase{"Sparkit", Key::NUM_1},
                                           CreatureCase{"Dashel", Key::NUM_2},
                                           CreatureCase{"Molden", Key::NUM_3}),
                         [](const ::testing::TestParamInfo<CreatureCase>& info) { return info.param.name; });

} // namespace
