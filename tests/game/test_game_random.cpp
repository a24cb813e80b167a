#include "GameRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct KnownSequence {
    unsigned int seed;
    std::vector<int> numbers;
};

// Numbers that GNU libc's rand() gives after srand(seed): the values every recorded game was played with.
const KnownSequence KNOWN[] = {
    {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
    {0, {1804289383, 846930886, 1681692777}},
    {1797393416, {2088581656, 2057175526}},
};

TEST(GameRandom, YieldsTheKnownSequencesOfTheCLibrary) {
    GameRandom& random = GameRandom::instance();
    for (const KnownSequence& known : KNOWN) {
        random.seed(known.seed);
        for (std::size_t i = 0; i < known.numbers.size(); ++i) {
            EXPECT_EQ(random.next(), known.numbers[i]) << "seed " << known.seed << ", number " << i;
        }
    }
}

#ifdef __GLIBC__
// Here the C library's own generator is at hand to compare with, over seeds of every size and long runs.
TEST(GameRandom, MatchesTheCLibraryForManySeeds) {
    GameRandom& random = GameRandom::instance();
    const unsigned int seeds[] = {2u, 12345u, 1797364228u, 2147483647u, 2147483648u, 4294967295u};
    for (unsigned int seed : seeds) {
        std::srand(seed);
        random.seed(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(random.next(), std::rand()) << "seed " << seed << ", number " << i;
        }
    }
}
#endif

} // namespace
