#pragma once

#include <cstdint>

// The game's random choices: obstacle places, where enemies appear and where they aim.
//
// The generator yields exactly the sequence that GNU libc's srand()/rand() yield for the same seed, on every
// platform, so that a replay recorded on one machine plays the same on another (a browser's C library has a
// generator of its own). It is GNU libc's additive feedback generator: 31 words of state, each new word the
// sum of the words 3 and 31 places back, the lowest bit dropped from the result.
class GameRandom {
public:
    // The largest number next() returns.
    static const int MOST = 2147483647;

    // The game's one generator, seeded with 1 until seed() is called, as the C library's is.
    static GameRandom& instance();

    // Starts the sequence that srand(seed) starts.
    void seed(unsigned int seed);
    // The next number of the sequence, from 0 to MOST.
    int next();

private:
    static const int DEGREE = 31;
    static const int SEPARATION = 3;

    GameRandom();

    std::int32_t m_state[DEGREE] = {};
    // The places of the two words the next number adds, the later one first.
    int m_front = SEPARATION;
    int m_rear = 0;
};
