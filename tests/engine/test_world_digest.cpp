// The digest of a world's objects: its text form of changes, read back to the same world, and the first
// departure of one world from another, named by object and value.
#include <zn/LineWords.h>
#include <zn/WorldDigest.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using zn::DigestValue;
using zn::ObjectDigest;
using zn::WorldDeparture;
using zn::WorldDigest;

namespace {

// Values are added in the order x, y, health, and the tests below rely on it: with both x and
// health off, x is the one named. The y value is 2 throughout, so worlds built here can differ
// just by id, type, x and health.
ObjectDigest object(int id, const std::string& type, float x, int health) {
    ObjectDigest digest(id, type);
    digest.addFloat("x", x);
    digest.addFloat("y", 2.0f);
    digest.addInteger("health", health);
    return digest;
}

// An object the world refuses is reported with its id and the rest are still added, so a bad list
// fails the test at its cause and not only at a later comparison. The lists in these tests give
// ids in ascending order.
WorldDigest worldOf(const std::vector<ObjectDigest>& objects) {
    WorldDigest world;
    for (const ObjectDigest& digest : objects) {
        EXPECT_EQ(world.add(digest), 0) << digest.id();
    }
    return world;
}

// Applies every line of the text to the world; the number of lines that failed.
int applyAll(const std::string& text, WorldDigest* world) {
    int failed = 0;
    // Each record must end in a newline, the last one too, because the position found both cuts
    // the line and steps past it. An empty text has no lines and gives 0 failures.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string fault;
        // A refused line is counted and the next one is still tried; its fault text is dropped,
        // and the callers print the whole text of changes instead.
        if (world->applyLine(zn::LineWords(text.substr(start, end - start)), &fault) != 0) {
            ++failed;
        }
        start = end + 1;
    }
    return failed;
}

} // namespace

TEST(WorldDigest, ItsChangesTurnTheEarlierWorldIntoTheLaterOne) {
    const WorldDigest earlier = worldOf({object(0, "Player", 1.5f, 10), object(1, "Snareball", 3.0f, 0),
                                         object(2, "Wall", 0.0f, 0), object(4, "Arcbolt", 7.0f, 0)});
    // 1 is gone, 2 stays as it was, 4 moved, 5 is new, and 0 came back as an object of another type.
    const WorldDigest later = worldOf({object(0, "Staticore", 1.5f, 10), object(2, "Wall", 0.0f, 0),
                                       object(4, "Arcbolt", 8.0f, 0), object(5, "Snareball", -3.0f, 2)});
    // The second round starts from an empty world, for which null stands, so that every object has
    // to be written as new. The cast gives both list elements the same pointer type, without which
    // the loop's list could not be deduced.
    for (const WorldDigest* from : {&earlier, static_cast<const WorldDigest*>(nullptr)}) {
        WorldDigest read = from != nullptr ? *from : WorldDigest();
        const std::string text = later.changesSince(read);
        EXPECT_EQ(applyAll(text, &read), 0) << text;
        WorldDeparture departure;
        // The departure is sought from the world read back against the later one, so a change that
        // was written wrongly is named by object and value when the test fails.
        EXPECT_FALSE(read.firstDeparture(later, &departure)) << text << departure.describe();
        EXPECT_EQ(read.objects().size(), later.objects().size());
    }
}

TEST(WorldDigest, WritesOnlyWhatChanged) {
    // Only the x of object 0 differs. Its y and health must stay out of the line, and object 1,
    // being equal in both worlds, must get no line at all.
    const WorldDigest earlier = worldOf({object(0, "Player", 1.5f, 10), object(1, "Wall", 0.0f, 0)});
    const WorldDigest later = worldOf({object(0, "Player", 2.5f, 10), object(1, "Wall", 0.0f, 0)});
    EXPECT_EQ(later.changesSince(later), "");
    // 2.5 is 0x40200000.
    EXPECT_EQ(later.changesSince(earlier), "set 0 x f40200000\n");
}

TEST(WorldDigest, WritesGoneObjectsAHundredToALine) {
    std::vector<ObjectDigest> many;
    for (int id = 0; id < 250; ++id) {
        many.push_back(object(id, "Snareball", 1.0f, 0));
    }
    WorldDigest read = worldOf(many);
    // An empty world's changes since one of 250 objects can be nothing but removals, and applying
    // them must leave no object behind.
    const std::string text = WorldDigest().changesSince(read);
    EXPECT_EQ(applyAll(WorldDigest().changesSince(read), &read), 0);
    EXPECT_TRUE(read.objects().empty());
    // The world read into is empty by now, so the full one is built again to count the lines: 250
    // ids at a hundred to a line make 100 + 100 + 50, which is 3 lines.
    const std::string gone = WorldDigest().changesSince(worldOf(many));
    EXPECT_EQ(std::count(gone.begin(), gone.end(), '\n'), 3) << gone;
}

TEST(WorldDigest, NamesTheFirstObjectAndValueThatDepart) {
    const WorldDigest expected = worldOf({object(0, "Player", 1.5f, 10), object(3, "Snareball", 3.0f, 0)});
    struct Case {
        const char* what;
        WorldDigest actual;
        WorldDeparture::Kind kind;
        int id;
        const char* description;
    };
    ObjectDigest twoValuesOff = object(3, "Snareball", 3.5f, 1);
    // Each case changes the expected world in one respect, except the one with both x and health
    // off, which settles the order of naming. In the last case object 2 stands between 0 and 3, so
    // the result must be an extra 2 and not a missing 3.
    const Case cases[] = {
        {"a float off", worldOf({object(0, "Player", 1.5f, 10), object(3, "Snareball", 3.25f, 0)}),
         WorldDeparture::Kind::VALUE, 3, "Snareball 3's x is 3.25 (f40500000), not the file's 3 (f40400000)"},
        {"a whole number off", worldOf({object(0, "Player", 1.5f, 9), object(3, "Snareball", 3.0f, 0)}),
         WorldDeparture::Kind::VALUE, 0, "Player 0's health is 9, not the file's 10"},
        {"two values off, the first named", worldOf({object(0, "Player", 1.5f, 10), twoValuesOff}),
         WorldDeparture::Kind::VALUE, 3, "Snareball 3's x is 3.5 (f40600000), not the file's 3 (f40400000)"},
        {"another type", worldOf({object(0, "Player", 1.5f, 10), object(3, "Staticore", 3.0f, 0)}),
         WorldDeparture::Kind::TYPE, 3, "object 3 is a Staticore, not the file's Snareball"},
        {"an object missing", worldOf({object(0, "Player", 1.5f, 10)}), WorldDeparture::Kind::MISSING, 3,
         "Snareball 3 is missing, which the file's world holds"},
        {"an object too many",
         worldOf(
             {object(0, "Player", 1.5f, 10), object(2, "Arcbolt", 3.0f, 0), object(3, "Snareball", 3.0f, 0)}),
         WorldDeparture::Kind::EXTRA, 2, "Arcbolt 2 is there, which the file's world does not hold"},
    };
    for (const Case& c : cases) {
        WorldDeparture departure;
        ASSERT_TRUE(c.actual.firstDeparture(expected, &departure)) << c.what;
        EXPECT_EQ(departure.kind, c.kind) << c.what;
        EXPECT_EQ(departure.id, c.id) << c.what;
        EXPECT_EQ(departure.describe("the file's"), c.description) << c.what;
    }
}

// An ordinary float comparison would get both cases wrong: -0.0 equals 0.0 although the sign bit
// differs, and a NaN is unequal even to itself. By bits the zeros depart and the NaN matches, also
// after it has been written as text and read back.
TEST(WorldDigest, TellsFloatsApartByTheirBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const WorldDigest zero = worldOf({object(0, "Player", 0.0f, 10)});
    const WorldDigest negativeZero = worldOf({object(0, "Player", -0.0f, 10)});
    const WorldDigest notANumber = worldOf({object(0, "Player", nan, 10)});
    WorldDeparture departure;
    EXPECT_TRUE(negativeZero.firstDeparture(zero, &departure));
    EXPECT_FALSE(notANumber.firstDeparture(notANumber, &departure));
    WorldDigest read;
    EXPECT_EQ(applyAll(notANumber.changesSince(read), &read), 0);
    EXPECT_FALSE(read.firstDeparture(notANumber, &departure)) << departure.describe();
}

TEST(WorldDigest, RefusesLinesThatAreNoRecordOrDoNotFitItsWorld) {
    const WorldDigest world = worldOf({object(0, "Player", 1.5f, 10), object(3, "Snareball", 3.0f, 0)});
    std::string tooMany = "new 9 Crowd";
    // The loop runs up to and including the capacity, so the line holds one value too many. The
    // names v0, v1 and so on all differ and id 9 is free, which leaves the count as the reason for
    // the refusal.
    for (int i = 0; i <= zn::OBJECT_DIGEST_CAPACITY; ++i) {
        tooMany += " v" + std::to_string(i) + " 1";
    }
    // Many of these miss a valid record by one detail: id 0 is already taken, f3fc0000 has seven
    // hex digits instead of eight, and f3FC00000 has capitals. In "gone 0 0" and "set 0 x 1 x 2"
    // the first part would fit by itself, and still the whole line must be refused.
    const char* const lines[] = {
        "",
        "move 0 x 1",
        "new 0 Player x f3fc00000",
        "new 7",
        "new 7 Snareball x",
        "new 7 Snareball X 1",
        "new 7 Snareball x 1 x 2",
        "new 7 Snareball x f3fc0000",
        "new 7 Snareball x f3FC00000",
        "new 7 Snareball x 1.5",
        "new 7 Snareball x 1234567890123456789",
        "new -1 Snareball x 1",
        "set 5 x 1",
        "set 0 speed 1",
        "set 0",
        "set 0 x 1 x 2",
        "gone",
        "gone 5",
        "gone 0 0",
        "gone 0 x",
    };
    std::vector<std::string> cases(std::begin(lines), std::end(lines));
    cases.push_back(tooMany);
    for (const std::string& line : cases) {
        // A new copy for each line keeps one case from affecting the next, and comparing it with
        // the original afterwards shows that a refused line has changed nothing, not even by its
        // valid first part.
        WorldDigest changed = world;
        std::string fault;
        EXPECT_EQ(changed.applyLine(zn::LineWords(line), &fault), -1) << line;
        EXPECT_FALSE(fault.empty()) << line;
        WorldDeparture departure;
        EXPECT_FALSE(changed.firstDeparture(world, &departure)) << line << ": " << departure.describe();
    }
}

TEST(ObjectDigest, RefusesValueNamesItCannotWriteAndNamesTakenTwice) {
    // A type name is made writable, with spaces and tabs turned into underscores, whereas a value
    // name that does not fit is refused.
    ObjectDigest digest(0, "Two words\tand a tab");
    EXPECT_EQ(digest.type(), "Two_words_and_a_tab");
    EXPECT_EQ(digest.addInteger("health", 1), 0);
    // Here "health" is already taken, "Health" has a capital, and the last name is 33 characters
    // long. None of them may add a value, so the count below stays at the 1 added before.
    for (const char* name :
         {"", "health", "Health", "two words", "a-b", "abcdefghijklmnopqrstuvwxyz0123456"}) {
        EXPECT_EQ(digest.addInteger(name, 2), -1) << name;
    }
    EXPECT_EQ(digest.values().size(), 1u);
}
