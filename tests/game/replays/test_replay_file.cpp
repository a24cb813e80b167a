/*
 * Checks reading, writing and judging a replay's text: a header, frames of input, and a trailer
 * with the score and the number of steps. Most tests start from one small valid text, REPLAY, and
 * change a piece of it, so the line numbers they expect are counted from its layout. The same
 * faults are reached in three ways: parse takes a text, load a file, and checkReadable a replay
 * already in memory, which names the line its text would have. Reading a good text and writing it
 * again must give the same text, which is how saving and loading are compared too.
 */
#include "replays/ReplayFile.h"

#include "LogFile.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string HEADER = "zentho-replay 1\n"
                           "program 1.0.0\n"
                           "creature dashel\n"
                           "date 2025-06-01T12:34:56Z\n"
                           "origin 40 molden\n"
                           "start 900\n";
const std::string FRAMES = "frame 40\n"
                           "press P\n"
                           "frame 900\n"
                           "value second 0 1748781296\n"
                           "press P\n"
                           "held D\n"
                           "frame 1200\n"
                           "held\n";
const std::string TRAILER = "score 57\n"
                            "steps 301\n";
const std::string REPLAY = HEADER + FRAMES + TRAILER;

// The header with one line put in place of its line `number`.
std::string headerWith(int number, const std::string& line) {
    // Walks over HEADER's six lines and copies each but the chosen one. The loop's bound must
    // match the number of lines in HEADER, as a search past its last line feed would find nothing.
    std::string text;
    std::size_t start = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::size_t end = HEADER.find('\n', start);
        text += (i == number ? line : HEADER.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return text;
}

// Whether reading failed, naming that line and a reason that holds the expected one.
::testing::AssertionResult failedWith(int result, const ReplayFault& fault, int line,
                                      const std::string& reason) {
    // The line must match exactly, but the reason only has to contain the expected text, so a case
    // can give just the telling part of a long message.
    if (result != -1 || fault.line != line || fault.reason.find(reason) == std::string::npos) {
        return ::testing::AssertionFailure()
               << "result " << result << ", line " << fault.line << ": " << fault.reason;
    }
    return ::testing::AssertionSuccess();
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The records of `count` values named a, b, c ..., each read once, in the order a frame holds them.
std::string namedValues(int count) {
    // The names are single letters from a on, so 16 of them end at p and q is the first name too
    // many. The count must not go past 26, where the letters end.
    std::string records;
    for (int i = 0; i < count; ++i) {
        records += std::string("value ") + static_cast<char>('a' + i) + " 0 1\n";
    }
    return records;
}

// The records of `count` readings of the value a in one frame.
std::string readings(int count) {
    // The first number counts the readings of the value within the frame from 0, and the second is
    // what was read; here both are the same.
    std::string records;
    for (int read = 0; read < count; ++read) {
        records += "value a " + std::to_string(read) + " " + std::to_string(read) + "\n";
    }
    return records;
}

// The longest game that a replay holds, with a busy player in every one of its steps: a key going down or
// coming up, the pointer moving and its button held.
ReplayFile longestBusyGame() {
    // Origin and start are both step 0, so the game can fill all the steps that a recording may
    // span.
    std::string text = "zentho-replay 1\nprogram 1.0.0\ncreature molden\ndate 2025-06-01T12:34:56Z\n"
                       "origin 0 molden\nstart 0\n";
    // The last frame is step REPLAY_MOST_STEPS - 1, the game's last. The key goes down in even
    // steps and comes up in odd ones, so each press is followed by its release.
    for (int step = 0; step < REPLAY_MOST_STEPS; ++step) {
        text += "frame " + std::to_string(step) + "\nvalue second 0 " + std::to_string(1748781296 + step) +
                (step % 2 == 0 ? "\npress LEFT_SHIFT" : "\nrelease LEFT_SHIFT") +
                "\nmove 79.921875 23.96875" +
                "\nclick middle 79.921875 23.96875\nbuttons middle 79.921875 23.96875\n";
    }
    // The score is the largest that a 32-bit int holds, which also makes its line as long as it
    // can be.
    text += "score 2147483647\nsteps " + std::to_string(REPLAY_MOST_STEPS) + "\n";
    ReplayFile replay;
    ReplayFault fault;
    // An EXPECT and not an ASSERT, since GoogleTest's ASSERT returns without a value and so cannot
    // stand in a function that returns one.
    EXPECT_EQ(replay.parse(text, &fault), 0) << fault.line << ": " << fault.reason;
    return replay;
}

} // namespace

TEST(ReplayFile, ReadsEveryPartAndWritesTheSameText) {
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.parse(REPLAY, &fault), 0) << fault.line << ": " << fault.reason;
    EXPECT_EQ(replay.program, "1.0.0");
    EXPECT_EQ(replay.creature, "dashel");
    EXPECT_EQ(replay.date, "2025-06-01T12:34:56Z");
    EXPECT_EQ(replay.originStep, 40);
    EXPECT_EQ(replay.originCreature, "molden");
    EXPECT_EQ(replay.startStep, 900);
    EXPECT_EQ(replay.tape.frames().size(), 3u);
    EXPECT_EQ(replay.score, 57);
    EXPECT_EQ(replay.steps, 301);
    // Worked out from the start step and the number of steps: 900 + 301 - 1.
    EXPECT_EQ(replay.lastStep(), 1200);
    EXPECT_EQ(replay.toText(), REPLAY);
}

TEST(ReplayFile, ReadsLinesThatEndInACarriageReturnToo) {
    // Every line feed of REPLAY gets a carriage return before it. Writing the replay gives plain
    // line feeds again, so the text compared at the end is REPLAY and not this one.
    std::string crlf;
    for (char c : REPLAY) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.parse(crlf, &fault), 0) << fault.line << ": " << fault.reason;
    EXPECT_EQ(replay.toText(), REPLAY);
}

// A damaged text, the line its fault is on, counted from 1, and a part of the reason.
struct FaultCase {
    std::string text;
    int line;
    std::string reason;
};

TEST(ReplayFile, NamesTheLineAndTheFaultOfADamagedFile) {
    const std::vector<FaultCase> cases = {
        {"", 1, "the file ends before its trailer"},
        {std::string("\x7f"
                     "ELF\x02\x01\x01",
                     7) +
             std::string(100, '\0'),
         1, "not a replay"},
        {"zentho-replay 3\n", 1, "format version 3 is newer than this program reads (2)"},
        {"zentho-replay 99999999999999999999\n", 1, "the format version is not a whole number from 1"},
        {"zentho-replay 0\n", 1, "the format version is not a whole number from 1"},
        {headerWith(2, "program"), 2, "line 2 is not \"program VERSION\""},
        {headerWith(3, "creature bob"), 3, "line 3 is not \"creature sparkit|dashel|molden\""},
        {headerWith(4, "date 2025-06-01 12:34:56"), 4, "line 4 is not \"date DATE\""},
        {headerWith(5, "origin 40"), 5, "line 5 is not \"origin STEP sparkit|dashel|molden\""},
        {headerWith(5, "origin -1 molden"), 5, "line 5 is not \"origin STEP sparkit|dashel|molden\""},
        {headerWith(6, "start 39"), 6, "line 6 is not \"start STEP\""},
        {headerWith(6, "start 108041"), 6, "line 6 is not \"start STEP\""},
        {HEADER, 7, "the file ends before its trailer"},
        {HEADER + "frame 39\n", 7, "frame 39 is not within 108000 steps from the origin, 40"},
        {HEADER + "frame 108041\n", 7, "frame 108041 is not within"},
        {HEADER + "frame 40\npress ALT\n", 8, "a press needs one key name, not \"ALT\""},
        {HEADER + FRAMES.substr(0, 30), 10, "unknown record \"val\""},
        {HEADER + FRAMES + "score 57\n", 16, "the file ends before its trailer"},
        {HEADER + FRAMES + "score -1\n", 15, "the trailer's score is not"},
        {HEADER + FRAMES + "score 57\nframe 1300\n", 16, "the score is not followed by \"steps N\""},
        {HEADER + FRAMES + "score 57\nsteps 0\n", 16, "the score is not followed by"},
        {HEADER + FRAMES + "score 57\nsteps 99999999999\n", 16, "the score is not followed by"},
        {HEADER + FRAMES + "score 57\nsteps 300\n", 16, "frame 1200 comes after the game's last step, 1199"},
        {headerWith(6, "start 100000") + "score 1\nsteps 10000\n", 8, "ends more than 108000 steps"},
        {REPLAY + "frame 1300\n", 17, "nothing may follow the trailer's steps line"},
        {HEADER + "frame 40\n" + std::string(3000, 'x') + "\n", 8, "a line longer than 2048 characters"},
        {HEADER + "frame 40\n" + repeated("press H\n", REPLAY_FRAME_MOST_EVENTS + 1), 108,
         "frame 40 holds more than 100 events"},
        {HEADER + "frame 40\n" + repeated("press H\n", 90) + repeated("wheel 1 0 2 3\n", 11), 108,
         "frame 40 holds more than 100 events"},
        {HEADER + "frame 40\n" + repeated("text U+0068\n", 33), 40,
         "frame 40 holds more than 32 characters typed"},
        {HEADER + "frame 40\npress H\ntext U+000A\n", 9, "no control character; not \"U+000A\""},
        {HEADER + "frame 40\nwheel 1 0 2\n", 8, "a wheel needs rows and columns"},
        {HEADER + "frame 40\n" + readings(REPLAY_FRAME_MOST_VALUES + 1), 24,
         "frame 40 holds more than 16 values"},
        {HEADER + "frame 40\n" + namedValues(16) + "frame 41\nvalue q 0 1\n", 25,
         "the value \"q\" is one more than the 16 names a tape holds"},
        {HEADER + "frame 40\nvalue second 0 253402300800\n", 8,
         "the second 253402300800 is not from 0 to 253402300799 (the years 1970 to 9999)"},
        {HEADER + "frame 40\npress P\nvalue second 0 -1\n", 9, "the second -1 is not from 0"},
        {HEADER + "frame 40\nvalue second 0 -9223372036854775808\nheld\n", 8,
         "the second -9223372036854775808 is not"},
    };
    // Each case gets a new replay and a new fault, so nothing left by one can make the next one
    // pass.
    for (const FaultCase& c : cases) {
        ReplayFile replay;
        ReplayFault fault;
        EXPECT_TRUE(failedWith(replay.parse(c.text, &fault), fault, c.line, c.reason)) << c.text;
    }
}

// A calendar second takes the whole range of dates that a best score holds; other values any whole number.
TEST(ReplayFile, ReadsEverySecondOfTheYears1970To9999AndAnyOtherValue) {
    // The first text has both ends of the range for seconds and the second both ends of a 64-bit
    // integer. The third fills two limits at once: 16 names in the tape and 16 values in a frame.
    // Frame 41 reads only a, which already has its name, so no 17th name comes up.
    const std::vector<std::string> frames = {
        "frame 40\nvalue second 0 0\nframe 900\nvalue second 0 253402300799\n",
        "frame 40\nvalue give_up 0 -9223372036854775808\nvalue zone 0 9223372036854775807\n",
        "frame 40\n" + namedValues(16) + "frame 41\n" + readings(REPLAY_FRAME_MOST_VALUES),
    };
    for (const std::string& frame : frames) {
        ReplayFile replay;
        ReplayFault fault;
        EXPECT_EQ(replay.parse(HEADER + frame + TRAILER, &fault), 0)
            << frame << fault.line << ": " << fault.reason;
    }
}

TEST(ReplayFile, LoadsAFileAndTellsWhyOneCannotBeRead) {
    const TempWorkDir dir;
    dir.writeFile("game.replay", REPLAY);
    dir.writeFile("damaged.replay", HEADER + "frame 40\npress ALT\n");
    fs::create_directory("folder.replay");
    { std::ofstream huge("huge.replay"); }
    // The block above closes the stream before the size is changed. Resizing makes the file one
    // byte larger than allowed without the test having to write 16 MiB.
    fs::resize_file("huge.replay", static_cast<std::uintmax_t>(REPLAY_MOST_BYTES) + 1);
    struct Case {
        const char* path;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing.replay", 0, "cannot be read: No such file or directory"},
        {"folder.replay", 0, "is not a file"},
        {"huge.replay", 0, "is larger than 16777216 bytes"},
        {"damaged.replay", 8, "a press needs one key name"},
    };
    for (const Case& c : cases) {
        ReplayFile replay;
        ReplayFault fault;
        EXPECT_TRUE(failedWith(replay.load(c.path, &fault), fault, c.line, c.reason)) << c.path;
    }
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.load("game.replay", &fault), 0) << fault.reason;
    EXPECT_EQ(replay.toText(), REPLAY);
}

// A file is read a piece at a time; its lines come out as from the whole text, wherever the pieces end.
TEST(ReplayFile, LoadsAFileAsItReadsItsText) {
    const TempWorkDir dir;
    // Frames 41 to 1199 are 1159 frames of 94 to 96 characters, about 110000 in all, so that the
    // text does not fit in a small piece. Their carriage returns give a piece the chance to end
    // between the two characters of a line's end.
    const std::string manyFrames = [] {
        std::string frames;
        for (int step = 41; step < 1200; ++step) {
            frames +=
                "frame " + std::to_string(step) + "\r\n" + repeated("press SPACE\r\nrelease SPACE\r\n", 3);
        }
        return frames;
    }();
    // Good and damaged texts: mixed line ends, no line feed at the end, a line of 70000
    // characters, an overlong last line that is never ended, a frame given twice, and a trailer
    // cut short. No result is written down here, because parse gives the one that load must match.
    const std::vector<std::string> texts = {
        HEADER + "frame 40\r\n" + manyFrames + TRAILER,
        REPLAY.substr(0, REPLAY.size() - 1),
        HEADER + "frame 40\n" + std::string(70000, 'x') + "\n" + TRAILER,
        HEADER + "frame 40\n" + manyFrames + std::string(3000, 'x'),
        HEADER + "frame 40\n" + manyFrames + "frame 1199\npress P\n" + TRAILER,
        HEADER + FRAMES + "score 57",
    };
    for (const std::string& text : texts) {
        ReplayFile parsed;
        ReplayFault parseFault;
        const int parseResult = parsed.parse(text, &parseFault);
        dir.writeFile("game.replay", text);
        ReplayFile loaded;
        ReplayFault loadFault;
        EXPECT_EQ(loaded.load("game.replay", &loadFault), parseResult) << text.substr(0, 200);
        EXPECT_EQ(loadFault.line, parseFault.line);
        EXPECT_EQ(loadFault.reason, parseFault.reason);
        // Compared after a failure too, so both ways of reading must also leave the same contents
        // behind when they stop at a fault.
        EXPECT_EQ(loaded.toText(), parsed.toText());
    }
}

TEST(ReplayFile, TheLongestBusiestGameIsWrittenWithinTheReadersLimitsAndReadBack) {
    const TempWorkDir dir;
    const ReplayFile longest = longestBusyGame();
    ReplayFault fault;
    // Asked before saving, so a game over one of the reader's limits is reported with its line and
    // reason, not just as a file that does not load.
    EXPECT_EQ(longest.checkReadable(&fault), 0) << fault.line << ": " << fault.reason;
    ASSERT_EQ(longest.save("longest.replay"), 0);
    ReplayFile readBack;
    ASSERT_EQ(readBack.load("longest.replay", &fault), 0) << fault.line << ": " << fault.reason;
    EXPECT_EQ(readBack.toText(), longest.toText());
}

TEST(ReplayFile, TellsAReplayThatItsReaderWouldRefuse) {
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.parse(REPLAY, &fault), 0);
    // parse would refuse a text like this, so the replay is read whole and then overfilled in
    // memory, as a recording could be.
    zn::TapeEvent press;
    press.key = zn::Key::H;
    replay.tape.frameOf(1200)->events.assign(REPLAY_FRAME_MOST_EVENTS + 1, press);
    // The frame's line is the 13th; its events follow it.
    EXPECT_TRUE(failedWith(replay.checkReadable(&fault), fault, 13 + REPLAY_FRAME_MOST_EVENTS + 1,
                           "frame 1200 holds more than 100 events"));
}

// A clock set before 1970, or a game that reads a value more often than a frame holds, is not kept either.
TEST(ReplayFile, TellsAReplayOfValuesThatItsReaderWouldRefuse) {
    struct Case {
        int reads;
        std::int64_t second;
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {1, -1, 14, "the second -1 is not from 0 to 253402300799"},
        {REPLAY_FRAME_MOST_VALUES + 1, 1748781296, 14 + REPLAY_FRAME_MOST_VALUES,
         "frame 1200 holds more than 16 values"},
    };
    for (const Case& c : cases) {
        ReplayFile replay;
        ReplayFault fault;
        ASSERT_EQ(replay.parse(REPLAY, &fault), 0);
        // A tape's values refer to their name by this number and not by its text.
        const int second = replay.tape.addValueName("second");
        for (int read = 0; read < c.reads; ++read) {
            // The readings are numbered from 0 and each is a second later than the one before. In
            // the second case all of them are valid dates, so only their number is at fault.
            replay.tape.frameOf(1200)->values.push_back({second, read, c.second + read});
        }
        EXPECT_TRUE(failedWith(replay.checkReadable(&fault), fault, c.line, c.reason)) << c.reason;
    }
}

TEST(ReplayFile, SavesItsTextWithoutLeavingATemporaryFile) {
    const TempWorkDir dir;
    ReplayFile replay;
    ReplayFault fault;
    ASSERT_EQ(replay.parse(REPLAY, &fault), 0);
    // The name is already taken, so saving has to replace the older file's contents in full.
    dir.writeFile("game.replay", "an older file of that name");
    ASSERT_EQ(replay.save("game.replay"), 0);
    EXPECT_EQ(readFile("game.replay"), REPLAY);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    // The folder holds the replay and nothing else, so a file written on the way to it would show
    // up here.
    EXPECT_EQ(names, std::vector<std::string>{"game.replay"});
    // A missing folder is not created; saving fails with -1.
    EXPECT_EQ(replay.save("no-such-folder/game.replay"), -1);
}
