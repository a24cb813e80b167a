/*
 * Writes through the single LogManager and reads the log file back to check text, return values
 * and file handling. The manager is shared by the whole process, so each test runs in its own
 * TempWorkDir and the fixture resets the manager afterwards. The path is start, write, stop: start
 * empties the file, and write outside a started log returns -1.
 */
#include <zn/LogManager.h>

#include "LogFile.h"
#include "TempWorkDir.h"

#include <gtest/gtest.h>

using zn::LogManager;

namespace {

class LogManagerTest : public ::testing::Test {
protected:
    // A changed file name would otherwise carry over into the next test. This runs before the
    // member dir is destroyed, so the log is closed before its folder goes away.
    void TearDown() override {
        LogManager::instance().stop();
        LogManager::instance().setFileName(zn::LOG_FILE_NAME);
    }

    TempWorkDir dir;
};

TEST_F(LogManagerTest, WritesExactlyTheFormattedText) {
    startFreshLog();
    EXPECT_EQ(LogManager::instance().write("abc"), 3);
    // Read while the log is still running, so each write must reach the file at once and not wait
    // in a buffer until stop.
    EXPECT_EQ(readLogFile(), "abc");

    // The result counts the characters after formatting: "-7 x" and the newline make 5.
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
    EXPECT_EQ(log.write("lost"), -1);
    EXPECT_EQ(readLogFile(), "kept");
}

TEST_F(LogManagerTest, StartTruncatesAnOldLog) {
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
    // Puts the folder in place that the new log file needs; as the test below shows, start fails
    // when the folder is missing.
    dir.writeFile("state/kept.txt", "");
    log.setFileName("state/game.log");
    // The new name has no effect on the file already open, so this text still goes to the old log.
    log.write(" still here");
    EXPECT_EQ(readLogFile(), "before still here");

    startFreshLog();
    log.write("moved");
    EXPECT_EQ(readFile("state/game.log"), "moved");
    // Starting under the new name empties only the new file; the old log keeps its text.
    EXPECT_EQ(readLogFile(), "before still here");
}

TEST_F(LogManagerTest, FileInAMissingFolderFailsWithTheReasonOnStandardError) {
    LogManager& log = LogManager::instance();
    log.setFileName("no-such-folder/zentho.log");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(log.start(), -1);
    // The ending is the system's own text for a missing file or folder, so the reason must be
    // printed before another call can change errno.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error opening file: No such file or directory\n");
    EXPECT_FALSE(log.isRunning());
    EXPECT_EQ(log.write("lost"), -1);
}

} // namespace
