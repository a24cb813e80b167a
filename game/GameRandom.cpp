#include "GameRandom.h"

namespace {

// The first 310 numbers after seeding are passed over, so that the state's first words, which follow from
// the seed too plainly, have been mixed.
const int WARM_UP = 310;

// The next word of the seeding sequence, 16807 * word modulo 2^31 - 1, computed without overflow.
std::int32_t nextSeedWord(std::int32_t word) {
    const long high = word / 127773;
    const long low = word % 127773;
    long next = 16807 * low - 2836 * high;
    if (next < 0) {
        next += 2147483647;
    }
    return static_cast<std::int32_t>(next);
}

} // namespace

GameRandom& GameRandom::instance() {
    static GameRandom random;
    return random;
}

GameRandom::GameRandom() {
    seed(1);
}

void GameRandom::seed(unsigned int seed) {
    if (seed == 0) {
        seed = 1;
    }
    m_state[0] = static_cast<std::int32_t>(seed);
    for (int i = 1; i < DEGREE; ++i) {
        m_state[i] = nextSeedWord(m_state[i - 1]);
    }
    m_front = SEPARATION;
    m_rear = 0;
    for (int i = 0; i < WARM_UP; ++i) {
        next();
    }
}

int GameRandom::next() {
    // Unsigned arithmetic wraps around as the words' sum must.
    const std::uint32_t sum =
        static_cast<std::uint32_t>(m_state[m_front]) + static_cast<std::uint32_t>(m_state[m_rear]);
    m_state[m_front] = static_cast<std::int32_t>(sum);
    m_front = (m_front + 1) % DEGREE;
    m_rear = (m_rear + 1) % DEGREE;
    return static_cast<int>(sum >> 1);
}
