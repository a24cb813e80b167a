// Checkpoints of the world: what an object's digest holds, how objects are numbered, when checkpoints are
// taken, how a tape of them is read, and a run held against the recording of an earlier one.
#include <zn/CheckpointTape.h>
#include <zn/GameManager.h>
#include <zn/Object.h>
#include <zn/WorldCheckpoints.h>
#include <zn/WorldManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zn::Box;
using zn::CheckpointTape;
using zn::Vector;
using zn::WorldCheckpoints;

namespace {

// An object with a value of its own that the game's rules would count down.
class Counter : public zn::Object {
public:
    explicit Counter(int count) : m_count(count) { setType("Counter"); }
    int m_count;

protected:
    void addDigestValues(zn::ObjectDigest* digest) const override { digest->addInteger("count", m_count); }
};

// An object that a person's play makes and a playback does not.
class Notice : public zn::Object {
public:
    Notice() { keepOutOfCheckpoints(); }
};

// A notice that makes another before its own constructor keeps it out: its id comes before the other's.
class NoticeWithAMark : public zn::Object {
public:
    NoticeWithAMark() : m_mark(new Notice) { keepOutOfCheckpoints(); }

private:
    Notice* m_mark;
};

class Checkpoints : public ::testing::Test {
protected:
    void SetUp() override { world.setBoundary(Box(Vector(0, 0), 240, 72)); }
    void TearDown() override {
        checkpoints.stop();
        world.stop();
    }

    // Plays steps `first` to `last` of a small world: two movers from the left, the second one `speed`
    // cells a step, and a Counter counting down; a notice comes and goes at step 5 when `withNotice`.
    void play(int first, int last, float speed, bool withNotice) {
        zn::Object* slow = new zn::Object;
        slow->setVelocity(Vector(0.5f, 0.0f));
        zn::Object* fast = new zn::Object;
        fast->setPosition(Vector(0.0f, 10.0f));
        fast->setVelocity(Vector(speed, 0.0f));
        Counter* counter = new Counter(100);
        for (int step = first; step <= last; ++step) {
            zn::GameManager::instance().setStepCount(step + 1);
            if (withNotice && step == 5) {
                world.queueDeletion(new Notice);
            }
            --counter->m_count;
            world.update();
            checkpoints.stepEnded(step);
        }
        checkpoints.mark(last);
    }

    zn::WorldManager& world = zn::WorldManager::instance();
    WorldCheckpoints& checkpoints = WorldCheckpoints::instance();
};

} // namespace

TEST_F(Checkpoints, AnObjectsDigestHoldsTheEnginesValuesInOrderThenItsOwn) {
    Counter counter(7);
    counter.setPosition(Vector(1.5f, -2.0f));
    counter.setVelocity(Vector(0.0f, -3.0f));
    counter.setBox(Box(Vector(-1.0f, -0.5f), 2.0f, 1.0f));
    counter.setSolidity(zn::Solidity::PASSABLE);
    counter.setAltitude(3);
    const zn::ObjectDigest digest = counter.digest(4);
    EXPECT_EQ(digest.id(), 4);
    EXPECT_EQ(digest.type(), "Counter");
    std::string written;
    for (const zn::DigestValue& value : digest.values()) {
        written += value.name + "=" + value.text() + " ";
    }
    EXPECT_EQ(written, "x=f3fc00000 y=fc0000000 dx=f00000000 dy=fbf800000 speed=f40400000 box_x=fbf800000 "
                       "box_y=fbf000000 box_w=f40000000 box_h=f3f800000 solidity=1 altitude=3 count=7 ");
}

TEST_F(Checkpoints, NumberObjectsFromTheStartLeavingOutThoseKeptOut) {
    zn::Object before;
    checkpoints.record();
    zn::Object first;
    Notice notice;
    NoticeWithAMark noticeWithAMark;
    zn::Object second;
    const zn::WorldDigest digest = checkpoints.worldNow();
    ASSERT_EQ(digest.objects().size(), 2u);
    EXPECT_EQ(digest.objects()[0].id(), 0);
    EXPECT_EQ(digest.objects()[1].id(), 1);
}

TEST_F(Checkpoints, AreTakenEveryIntervalAndWhenTheGameMarksOne) {
    checkpoints.record(10);
    play(0, 25, 1.0f, false);
    std::vector<std::string> taken;
    for (const zn::Checkpoint& checkpoint : checkpoints.recorded().checkpoints()) {
        taken.push_back(std::to_string(checkpoint.step) + (checkpoint.marked ? " mark" : ""));
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"0", "10", "20", "25 mark"}));
}

TEST_F(Checkpoints, ATapeReadsBackAsItWasWritten) {
    checkpoints.record(10);
    play(0, 25, 1.0f, true);
    const std::string text = checkpoints.recorded().toText();
    CheckpointTape read;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string fault;
        ASSERT_EQ(read.readLine(text.substr(start, end - start), &fault), 0) << fault;
        start = end + 1;
    }
    EXPECT_EQ(read.toText(), text);
    EXPECT_EQ(read.checkpoints().size(), checkpoints.recorded().checkpoints().size());
}

TEST_F(Checkpoints, ATapeRefusesRecordsOutOfOrder) {
    const std::vector<std::vector<std::string>> tapes = {
        {"new 0 Object x 1"},
        {"checkpoint 30", "checkpoint 30"},
        {"checkpoint 30", "checkpoint 29"},
        {"checkpoint 30", "mark 30"},
        {"mark 30", "mark 30"},
        {"checkpoint -1"},
        {"checkpoint 2000000001"},
        {"checkpoint 30 40"},
        {"checkpoint 30", "set 0 x 1"},
    };
    for (const std::vector<std::string>& lines : tapes) {
        CheckpointTape tape;
        std::string fault;
        int result = 0;
        for (const std::string& line : lines) {
            result = tape.readLine(line, &fault);
            if (result != 0) {
                break;
            }
        }
        EXPECT_EQ(result, -1) << lines.back();
        EXPECT_FALSE(fault.empty()) << lines.back();
    }
    CheckpointTape inOrder;
    std::string fault;
    for (const char* line :
         {"mark 30", "new 0 Object x 1", "checkpoint 30", "set 0 x 2", "mark 31", "gone 0"}) {
        EXPECT_EQ(inOrder.readLine(line, &fault), 0) << line << ": " << fault;
    }
}

TEST_F(Checkpoints, ARunAsRecordedDepartsNowhere) {
    checkpoints.record(10);
    play(0, 45, 1.0f, true);
    const CheckpointTape recorded = checkpoints.recorded();
    world.stop();
    // Another run, in a process that made more objects before, and without the notice.
    new zn::Object;
    checkpoints.compare(recorded);
    play(0, 45, 1.0f, false);
    EXPECT_FALSE(checkpoints.hasDeparted()) << checkpoints.departure().describe();
}

TEST_F(Checkpoints, ARunThatGoesAnotherWayDepartsAtTheFirstCheckpointAfter) {
    checkpoints.record(10);
    play(0, 45, 1.0f, false);
    const CheckpointTape recorded = checkpoints.recorded();
    world.stop();
    checkpoints.compare(recorded);
    play(0, 45, 1.25f, false);
    ASSERT_TRUE(checkpoints.hasDeparted());
    // The fast mover is off from its first move on: the first checkpoint after it is step 0's.
    EXPECT_EQ(checkpoints.departureStep(), 0);
    EXPECT_FALSE(checkpoints.departureMarked());
    EXPECT_EQ(checkpoints.departure().id, 1);
    EXPECT_EQ(checkpoints.departure().actual.name, "x");
}

TEST_F(Checkpoints, AValueOfTheGamesOwnThatDepartsIsNamed) {
    checkpoints.record(10);
    play(0, 25, 1.0f, false);
    CheckpointTape recorded;
    // The recording as it would read had the Counter counted one more at step 15: from step 20 on.
    const std::string text = checkpoints.recorded().toText();
    std::string changed = text;
    const std::size_t count = changed.find(" count 79\n");
    ASSERT_NE(count, std::string::npos) << text;
    changed.replace(count, 9, " count 78");
    for (std::size_t start = 0; start < changed.size();) {
        const std::size_t end = changed.find('\n', start);
        std::string fault;
        ASSERT_EQ(recorded.readLine(changed.substr(start, end - start), &fault), 0) << fault << "\n"
                                                                                    << changed;
        start = end + 1;
    }
    world.stop();
    checkpoints.compare(recorded);
    play(0, 25, 1.0f, false);
    ASSERT_TRUE(checkpoints.hasDeparted());
    EXPECT_EQ(checkpoints.departureStep(), 20);
    EXPECT_EQ(checkpoints.departure().describe("the file's"), "Counter 2's count is 79, not the file's 78");
}
