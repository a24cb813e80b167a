/*
 * Drives the log manager through its one shared instance and compares three things: what the calls
 * return, what ends up in the file, and what the manager says about itself. The tests use relative
 * file names, start the log, write, and read the file back. Because the instance outlives a test,
 * the fixture stops it and restores the file name afterwards. A table of planted links, FIFOs, a
 * folder and a device feeds one parameterised test that expects the start to be refused without
 * touching anything.
 */
#include <zn/LogManager.h>

#include "LogFile.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using zn::LogManager;

namespace {

class LogManagerTest : public ::testing::Test {
protected:
    // A log left open, or a name set by a test, would carry over into the next test through the
    // shared instance.
    void TearDown() override {
        LogManager::instance().stop();
        LogManager::instance().setFileName(zn::LOG_FILE_NAME);
    }

    TempWorkDir dir;
};

TEST_F(LogManagerTest, WritesExactlyTheFormattedText) {
    startFreshLog();
    EXPECT_EQ(LogManager::instance().write("abc"), 3);
    EXPECT_EQ(readLogFile(), "abc");

    // The count is that of the formatted text, as with printf: "-7 x\n" is 5 characters. The
    // second write adds to the file after "abc" rather than replacing it.
    EXPECT_EQ(LogManager::instance().write("%d %s\n", -7, "x"), 5);
    EXPECT_EQ(readLogFile(), "abc-7 x\n");
}

TEST_F(LogManagerTest, EmptyFormatWritesNothing) {
    startFreshLog();
    // The empty format is the very case under test; anywhere else the compiler rightly refuses it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
    EXPECT_EQ(LogManager::instance().write(""), 0);
#pragma GCC diagnostic pop
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(LogManagerTest, WriteAfterStopFailsAndLeavesTheFileAlone) {
    startFreshLog();
    LogManager& log = LogManager::instance();
    log.write("kept");
    log.stop();

    EXPECT_FALSE(log.isRunning());
    // A stopped log answers -1, which a caller can tell from the 0 of an empty message.
    EXPECT_EQ(log.write("lost"), -1);
    EXPECT_EQ(readLogFile(), "kept");
}

TEST_F(LogManagerTest, StartTruncatesAnOldLog) {
    // The old text has to be there before the start; otherwise the empty file read afterwards
    // would prove nothing.
    dir.writeFile(zn::LOG_FILE_NAME, "left by an earlier run\n");
    startFreshLog();
    EXPECT_TRUE(LogManager::instance().isRunning());
    EXPECT_EQ(readLogFile(), "");

    LogManager::instance().write("new");
    EXPECT_EQ(readLogFile(), "new");
}

TEST_F(LogManagerTest, SecondStartTruncatesTheOpenLog) {
    startFreshLog();
    LogManager::instance().write("first");
    startFreshLog();
    LogManager::instance().write("second");
    EXPECT_EQ(readLogFile(), "second");
}

TEST_F(LogManagerTest, WritesToTheFileItIsGivenFromTheNextStart) {
    LogManager& log = LogManager::instance();
    startFreshLog();
    log.write("before");
    // Writing this file puts the folder state in place. A start fails when the folder is missing,
    // as the next test shows, so it must exist before the log moves there.
    dir.writeFile("state/kept.txt", "");
    log.setFileName("state/game.log");
    // The new name is set but the open log stays where it was, so this text still joins "before"
    // in the old file.
    log.write(" still here");
    EXPECT_EQ(readLogFile(), "before still here");

    startFreshLog();
    log.write("moved");
    EXPECT_EQ(readFile("state/game.log"), "moved");
    EXPECT_EQ(readLogFile(), "before still here");
}

TEST_F(LogManagerTest, FileInAMissingFolderFailsWithTheReasonOnStandardError) {
    LogManager& log = LogManager::instance();
    log.setFileName("no-such-folder/zentho.log");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(log.start(), -1);
    // The tail is the system's own text for ENOENT, so the comparison depends on the C library's
    // wording.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error opening file: No such file or directory\n");
    EXPECT_FALSE(log.isRunning());
    // A failed start leaves the log stopped, and a write then fails just as it does after stop.
    EXPECT_EQ(log.write("lost"), -1);
}

// Something other than a regular file of the log's own, planted where the log is to be written.
struct Planted {
    // Also the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* what;
    // The log file's name.
    const char* name;
    // Puts the thing in place at the name; a descriptor to hold open while the log starts, or -1.
    int (*plant)(const std::string& name);
    // What the message calls it.
    const char* kind;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const Planted& planted, std::ostream* out) {
    *out << planted.what;
}

// The file of someone else's that a link leads to, and the name of one that a link leads to but is missing.
const char* const OUTSIDE = "outside.txt";
// No test creates this file, so finding it after a start means that a link was followed.
const char* const MISSING = "missing.txt";

// The target need not exist for the link to be made. The -1 says there is no descriptor to close.
int linkTo(const std::string& target, const std::string& name) {
    std::filesystem::create_symlink(target, name);
    return -1;
}

// Opening a FIFO only for writing normally waits for a reader, so a start that did that would hang
// the test instead of failing it.
int fifoAt(const std::string& name) {
    mkfifo(name.c_str(), 0644);
    return -1;
}

class PlantedLog : public LogManagerTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(PlantedLog, IsRefusedWithItsPathAndWhatItIsAndNothingIsWrittenThroughIt) {
    const Planted& planted = GetParam();
    dir.writeFile(OUTSIDE, "someone else's\n");
    const int held = planted.plant(planted.name);
    LogManager& log = LogManager::instance();
    log.setFileName(planted.name);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(log.start(), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string("Error opening file: ") + planted.name +
                                                            " is " + planted.kind + ", not a regular file\n");
    EXPECT_FALSE(log.isRunning());
    EXPECT_EQ(log.write("lost"), -1);
    // Checked for every row, so a row whose link leads here fails if the file was emptied or
    // written to.
    EXPECT_EQ(readFile(OUTSIDE), "someone else's\n");
    EXPECT_FALSE(std::filesystem::exists(MISSING)) << "a link was followed to make its target";
    // The reader stays open until the start and the write are over; closed earlier, its row would
    // become the one without a reader.
    if (held >= 0) {
        close(held);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Every, PlantedLog,
    ::testing::Values(
        Planted{"LinkToAFileOutside", zn::LOG_FILE_NAME,
                [](const std::string& name) { return linkTo(OUTSIDE, name); }, "a symbolic link"},
        Planted{"LinkToAMissingFile", zn::LOG_FILE_NAME,
                [](const std::string& name) { return linkTo(MISSING, name); }, "a symbolic link"},
        Planted{"LinkToDevNull", "replay.log",
                [](const std::string& name) { return linkTo("/dev/null", name); }, "a symbolic link"},
        Planted{"FifoWithoutAReader", zn::LOG_FILE_NAME, fifoAt, "a FIFO"},
        Planted{"FifoWithAReader", "replay.log",
                [](const std::string& name) {
                    fifoAt(name);
                    // With O_NONBLOCK the read-only open returns at once though nobody writes. A
                    // reader is then present, so opening the FIFO for writing would succeed, and
                    // only a look at what kind of file it is can refuse it.
                    return open(name.c_str(), O_RDONLY | O_NONBLOCK);
                },
                "a FIFO"},
        Planted{"Folder", zn::LOG_FILE_NAME,
                [](const std::string& name) {
                    std::filesystem::create_directory(name);
                    return -1;
                },
                "a folder"},
        Planted{"Device", "/dev/null", [](const std::string&) { return -1; }, "a device or socket"}),
    [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.what); });

TEST_F(LogManagerTest, WithoutAFileNameKeepsNoFileAndTakesEveryMessage) {
    LogManager& log = LogManager::instance();
    log.setFileName("");
    EXPECT_EQ(log.start(), 0);
    EXPECT_TRUE(log.isRunning());
    // "dropped 1\n" has 7 + 1 + 1 + 1 = 10 characters, and the count is returned although no file
    // is kept.
    EXPECT_EQ(log.write("%s %d\n", "dropped", 1), 10);
    EXPECT_EQ(log.lastMessage(), "dropped 1\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    log.stop();
    EXPECT_FALSE(log.isRunning());
    EXPECT_EQ(log.write("lost"), -1);
}

TEST_F(LogManagerTest, TheLastMessageIsTheLastOneWrittenSinceTheStart) {
    startFreshLog();
    LogManager& log = LogManager::instance();
    EXPECT_EQ(log.lastMessage(), "");
    // 1000 characters and a newline make 1001. The count, the last message and the file must agree
    // on that length, so a message cut short at a buffer's end would fail.
    const std::string longer(1000, 'x');
    log.write("first\n");
    EXPECT_EQ(log.write("%s\n", longer.c_str()), 1001);
    EXPECT_EQ(log.lastMessage(), longer + "\n");
    EXPECT_EQ(readLogFile(), "first\n" + longer + "\n");
    startFreshLog();
    EXPECT_EQ(log.lastMessage(), "") << "a new log starts with no message";
}

} // namespace
