// The files kept in the state folder between runs: the best scores and the sound setting, written
// atomically, read back as untrusted input, set aside when damaged and never a reason for play to stop.
#include "LogFile.h"
#include "TempWorkDir.h"
#include "kept/BestScoresFile.h"
#include "kept/FileLock.h"
#include "kept/SoundSetting.h"
#include "kept/StateFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the kept files against a real folder and then checks their contents, their names and the
// log. A new BestScoresFile or SoundSetting on the same folder stands for the next run of the
// game. A damaged file is renamed with a number and logged, and play goes on with empty tables or
// with the sound on. If scores cannot be saved, the object that recorded them still holds them.
// The last tests use StateFile and FileLock directly, for links, leftover temporary files and the
// listener.
const char* const TODAY = "2025-06-30";

class KeptFiles : public ::testing::Test {
protected:
    void SetUp() override {
        startFreshLog();
        fs::create_directory(folder);
    }

    // The names in the state folder, sorted.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The lines the log holds.
    static std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        const std::string log = readLogFile();
        for (std::size_t start = 0; start < log.size();) {
            const std::size_t end = log.find('\n', start);
            // Without a final newline end is npos, and the count is then so large that substr
            // takes the rest of the log. The next line must test for npos, since npos + 1 wraps to
            // 0 and the loop would begin again.
            lines.push_back(log.substr(start, end - start));
            start = end == std::string::npos ? log.size() : end + 1;
        }
        return lines;
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    // The log is written in the working directory, the kept files in a folder of their own inside it.
    TempWorkDir dir;
    // Must stay below dir: members are initialised in the order of their declaration, and this one
    // reads dir's path.
    const std::string folder = dir.path() + "/state";
};

TEST_F(KeptFiles, ARecordedScoreIsReadBackInTheNextRun) {
    EXPECT_EQ(BestScoresFile(folder).record("Molden", 42, TODAY), 1);
    BestScoresFile nextRun(folder);
    EXPECT_EQ(nextRun.load().table("Molden"), (std::vector<BestScore>{{42, TODAY}}));
    EXPECT_EQ(nextRun.record("Molden", 50, TODAY), 1);
    EXPECT_EQ(readFile(path("best-scores.txt")), "zentho best scores 1\n"
                                                 "Molden 50 2025-06-30\n"
                                                 "Molden 42 2025-06-30\n"
                                                 "end\n");
    // No temporary file stays behind; the lock file is kept for the next time.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"best-scores.txt", "best-scores.txt.lock"}));
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(KeptFiles, AScoreThatTakesNoPlaceLeavesTheFileAsItWas) {
    BestScoresFile scores(folder);
    for (int score : {50, 40, 30, 20, 10}) {
        scores.record("Dashel", score, "2025-01-01");
    }
    const std::string before = readFile(path("best-scores.txt"));
    const auto written = fs::last_write_time(path("best-scores.txt"));
    // A 10 only ties the last of five. The write time shows that nothing was written, where equal
    // contents alone could also come from a rewrite.
    EXPECT_EQ(scores.record("Dashel", 10, TODAY), 0);
    EXPECT_EQ(readFile(path("best-scores.txt")), before);
    EXPECT_EQ(fs::last_write_time(path("best-scores.txt")), written);
}

// Holds a function and not just bytes, because one case puts a folder where the file belongs.
struct Damage {
    const char* what;
    // Puts the damaged file in place.
    std::function<void(const std::string& file)> make;
};

std::string validText() {
    BestScores tables;
    tables.enter("Sparkit", 300, "2025-01-01");
    tables.enter("Dashel", 200, "2025-01-01");
    return tables.toText();
}

void writeBytes(const std::string& file, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t count) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

class DamagedScores : public KeptFiles, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedScores, AreSetAsideOnceWithALogLineAndANewTableStarts) {
    const std::string file = path("best-scores.txt");
    GetParam().make(file);
    const bool isFolder = fs::is_directory(file);
    // A folder has no bytes to compare, so for that case only the kind of entry set aside is
    // checked.
    const std::string damaged = isFolder ? "" : readFile(file);

    BestScoresFile scores(folder);
    EXPECT_TRUE(scores.load() == BestScores());
    const std::string aside = file + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside)) << "set aside, not deleted";
    EXPECT_EQ(fs::is_directory(aside), isFolder);
    if (!isFolder) {
        EXPECT_EQ(readFile(aside), damaged) << "kept as it was";
    }
    const std::vector<std::string> log = logLines();
    ASSERT_EQ(log.size(), 1u) << readLogFile();
    EXPECT_EQ(log[0].rfind(file + " is damaged (", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("kept as " + aside), std::string::npos) << log[0];

    // The damaged file is out of the way, so this save starts a new one, and neither it nor the
    // next load may add to the log.
    EXPECT_EQ(scores.record("Sparkit", 5, TODAY), 1);
    EXPECT_EQ(BestScoresFile(folder).load().table("Sparkit"), (std::vector<BestScore>{{5, TODAY}}));
    EXPECT_EQ(logLines().size(), 1u) << "said once";
}

// The what texts become parts of test names, in which GoogleTest accepts no blanks, so each is
// written as one word.
INSTANTIATE_TEST_SUITE_P(
    Every, DamagedScores,
    ::testing::Values(
        Damage{"RandomBytes", [](const std::string& file) { writeBytes(file, randomBytes(2048)); }},
        Damage{"Truncated",
               [](const std::string& file) {
                   // The text has 70 characters, and 70 * 2 / 3 is 46. The first line and one
                   // score line survive, the second score line is cut and the end line is gone.
                   writeBytes(file, validText().substr(0, validText().size() * 2 / 3));
               }},
        Damage{"Empty", [](const std::string& file) { writeBytes(file, ""); }},
        Damage{"AFolderInItsPlace", [](const std::string& file) { fs::create_directory(file); }},
        Damage{"Huge", [](const std::string& file) { writeBytes(file, std::string(1 << 20, 'x')); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.what; });

TEST_F(KeptFiles, AnotherDamagedFileIsSetAsideBesideTheFirst) {
    for (const char* damage : {"first", "second"}) {
        // Both files are damaged under the same name, and the second must not replace the first
        // one set aside, so the number goes up.
        writeBytes(path("best-scores.txt"), damage);
        BestScoresFile(folder).load();
    }
    EXPECT_EQ(readFile(path("best-scores.txt.damaged-1")), "first");
    EXPECT_EQ(readFile(path("best-scores.txt.damaged-2")), "second");
}

struct Unwritable {
    const char* what;
    // Makes the folder one that nothing can be written in; returns its path.
    std::function<std::string(const std::string& dir)> make;
};

void PrintTo(const Unwritable& folder, std::ostream* out) {
    *out << folder.what;
}

class UnwritableFolder : public KeptFiles, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableFolder, IsLoggedOnceAndTheRunStillKnowsItsScores) {
    BestScoresFile scores(GetParam().make(dir.path()));
    EXPECT_EQ(scores.record("Sparkit", 20, TODAY), 1);
    EXPECT_EQ(scores.record("Sparkit", 30, TODAY), 1);
    // Neither save reached the disk, so both scores come from the object's memory. The 20 below
    // the 30 shows that the second record did not start again from nothing.
    EXPECT_EQ(scores.load().table("Sparkit"), (std::vector<BestScore>{{30, TODAY}, {20, TODAY}}));
    const std::vector<std::string> log = logLines();
    ASSERT_EQ(log.size(), 1u) << readLogFile();
    EXPECT_NE(log[0].find("best-scores.txt cannot be saved ("), std::string::npos) << log[0];
}

INSTANTIATE_TEST_SUITE_P(
    Every, UnwritableFolder,
    ::testing::Values(Unwritable{"Missing", [](const std::string& dir) { return dir + "/missing"; }},
                      Unwritable{"AFile",
                                 [](const std::string& dir) {
                                     writeBytes(dir + "/file", "not a folder");
                                     return dir + "/file";
                                 }}),
    [](const ::testing::TestParamInfo<Unwritable>& info) { return info.param.what; });

TEST_F(KeptFiles, WithoutAFolderNothingIsReadOrWritten) {
    BestScoresFile scores;
    EXPECT_EQ(scores.record("Sparkit", 20, TODAY), 1);
    EXPECT_EQ(scores.load().table("Sparkit").size(), 1u);
    SoundSetting sound;
    sound.saveMuted(true);
    // Unlike the scores, the sound setting is not held by the object: without a folder it loads as
    // heard even after muted was saved.
    EXPECT_FALSE(sound.loadMuted());
    EXPECT_TRUE(folderNames().empty());
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(KeptFiles, TwoGamesRecordingAtOnceKeepEachOthersScores) {
    // Each copy records its own scores, one after another; every read-change-write overlaps with the
    // other copies', so without the lock some scores would be lost.
    const int copies = 4;
    const int scoresEach = 40;
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Made in the child, so that each process has an object of its own, as separate copies
            // of the game would.
            BestScoresFile scores(folder);
            for (int i = 0; i < scoresEach; ++i) {
                // No score occurs twice: the copies share out 0 to 159 by remainder, so copy 3
                // records 3, 7, 11 and so on up to 159.
                scores.record("Sparkit", i * copies + copy, TODAY);
            }
            // Ends the child without running destructors. Returning would carry the child on into
            // the test framework and destroy dir while the other copies still use the folder.
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // 4 * 40 - 1 = 159. The best five are the last scores of the four copies, 159 to 156, and 155
    // from copy 3, so each copy has at least one score in the expected table.
    const int best = copies * scoresEach - 1;
    EXPECT_EQ(
        BestScoresFile(folder).load().table("Sparkit"),
        (std::vector<BestScore>{
            {best, TODAY}, {best - 1, TODAY}, {best - 2, TODAY}, {best - 3, TODAY}, {best - 4, TODAY}}));
    EXPECT_EQ(readLogFile(), "");
}

// Another copy of the game that takes the lock and reads the tables, then holds the lock past the wait, as a
// copy that is stuck or slow does, and enters its score and saves only when told to.
class SlowCopy {
public:
    SlowCopy(const std::string& file, int score) {
        int locked[2];
        int go[2];
        if (pipe(locked) != 0 || pipe(go) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // Each end is held by one process only, so that either learns when the other is gone.
            close(locked[0]);
            close(go[1]);
            saveWhenTold(file, score, locked[1], go[0]);
        }
        close(locked[1]);
        close(go[0]);
        m_locked = locked[0];
        m_go = go[1];
    }

    // Ends the copy, if it still runs, without saving: it is told nothing more.
    ~SlowCopy() {
        close(m_locked);
        if (m_go >= 0 && m_pid > 0) {
            close(m_go);
            waitpid(m_pid, nullptr, 0);
        }
    }
    SlowCopy(const SlowCopy&) = delete;
    SlowCopy& operator=(const SlowCopy&) = delete;

    // Whether it holds the lock, once it has taken it or failed to.
    bool holdsTheLock() const {
        char said = 0;
        return read(m_locked, &said, 1) == 1 && said == 'L';
    }

    // Has it save its score and end; whether it ended well.
    bool saveAndEnd() {
        const bool told = ::write(m_go, "g", 1) == 1;
        close(m_go);
        m_go = -1;
        int status = 0;
        return told && waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] static void saveWhenTold(const std::string& file, int score, int locked, int go) {
        const FileLock lock(file + ".lock");
        BestScores tables;
        std::string problem;
        tables.fromText(readFile(file), &problem);
        char byte = lock.isHeld() ? 'L' : 'x';
        if (::write(locked, &byte, 1) != 1 || read(go, &byte, 1) != 1) {
            _exit(1);
        }
        tables.enter("Sparkit", score, TODAY);
        std::string failure;
        _exit(StateFile::replaceWhole(file, tables.toText(), &failure) ? 0 : 1);
    }

    pid_t m_pid = -1;
    int m_locked = -1;
    int m_go = -1;
};

std::vector<int> scoresOf(const std::vector<BestScore>& table) {
    std::vector<int> scores;
    for (const BestScore& entry : table) {
        scores.push_back(entry.score);
    }
    return scores;
}

// A writer that cannot take the lock leaves the file alone, which the holder may be changing, and saves its
// score as soon as it can, at the program's end or with its next score: no copy's score is lost.
TEST_F(KeptFiles, AScoreRecordedWhileAnotherCopyHoldsTheLockIsSavedWithTheNextOne) {
    const std::string file = path("best-scores.txt");
    BestScoresFile scores(folder);
    ASSERT_EQ(scores.record("Sparkit", 50, TODAY), 1);
    const std::string before = readFile(file);
    SlowCopy other(file, 40);
    ASSERT_TRUE(other.holdsTheLock());

    EXPECT_EQ(scores.record("Sparkit", 30, TODAY), 2);
    EXPECT_EQ(readFile(file), before) << "written without the lock";
    EXPECT_EQ(scoresOf(scores.load().table("Sparkit")), (std::vector<int>{50, 30})) << "shown all the same";
    const std::vector<std::string> log = logLines();
    ASSERT_EQ(log.size(), 1u) << readLogFile();
    EXPECT_EQ(log[0], file + " cannot be saved (" + file +
                          ".lock has been held by another copy of the game for over " +
                          std::to_string(FileLock::MAX_WAIT_MS / 1000) +
                          " seconds); this run keeps its scores and saves them with its next one.");

    ASSERT_TRUE(other.saveAndEnd());
    EXPECT_EQ(scoresOf(BestScoresFile(folder).load().table("Sparkit")), (std::vector<int>{50, 40}));
    scores.saveUnsaved();
    EXPECT_EQ(scoresOf(BestScoresFile(folder).load().table("Sparkit")), (std::vector<int>{50, 40, 30}));
    EXPECT_EQ(scores.record("Sparkit", 20, TODAY), 4);
    EXPECT_EQ(scoresOf(BestScoresFile(folder).load().table("Sparkit")), (std::vector<int>{50, 40, 30, 20}));
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(KeptFiles, TheSoundSettingIsReadBackInTheNextRun) {
    EXPECT_FALSE(SoundSetting(folder).loadMuted()) << "heard without a file";
    SoundSetting(folder).saveMuted(true);
    EXPECT_EQ(readFile(path("sound.txt")), "zentho sound 1\nmuted\n");
    EXPECT_TRUE(SoundSetting(folder).loadMuted());
    SoundSetting(folder).saveMuted(false);
    EXPECT_FALSE(SoundSetting(folder).loadMuted());
    EXPECT_EQ(readLogFile(), "");
}

TEST_F(KeptFiles, ADamagedSoundSettingIsSetAsideAndTheSoundIsHeard) {
    // The second text lacks only its final newline, which is enough for it to count as damaged.
    for (const std::string& damage :
         {randomBytes(100), std::string("zentho sound 1\nmuted"), std::string()}) {
        writeBytes(path("sound.txt"), damage);
        EXPECT_FALSE(SoundSetting(folder).loadMuted());
        EXPECT_FALSE(fs::exists(path("sound.txt")));
    }
    EXPECT_EQ(readFile(path("sound.txt.damaged-2")), "zentho sound 1\nmuted");
    EXPECT_EQ(logLines().size(), 3u);
}

} // namespace

// A link planted at the name of the temporary file or of the lock never leads the game to write elsewhere.
TEST_F(KeptFiles, ALinkAtATemporaryOrLockNameIsNeverWrittenThrough) {
    const std::string victim = dir.path() + "/victim.txt";
    std::ofstream(victim) << "not the game's\n";
    const std::string target = path("best-scores.txt");
    fs::create_symlink(victim, target + ".new-" + std::to_string(getpid()));
    fs::create_symlink(victim, path("best-scores.lock"));

    std::string failure;
    const bool replaced = StateFile::replaceWhole(target, "the new contents\n", &failure);
    const FileLock lock(path("best-scores.lock"));

    EXPECT_EQ(readFile(victim), "not the game's\n");
    EXPECT_TRUE(replaced) << failure;
    EXPECT_EQ(readFile(target), "the new contents\n");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_EQ(lock.failure(), path("best-scores.lock") + " is a symbolic link");
    EXPECT_TRUE(fs::is_symlink(path("best-scores.lock")));
}

// Temporary files that a copy of the game left when it ended before renaming them go; those of a copy that
// still runs stay.
TEST_F(KeptFiles, TemporaryFilesLeftByCopiesThatEndedAreCleanedUp) {
    const std::string target = path("sound.txt");
    // No process has a number this high: the kernel's highest is 4194304.
    const std::string ended = target + ".new-4194305";
    // The parent's number stands for another copy that still runs. This process's own number would
    // not do, since the save below uses that name itself.
    const std::string running = target + ".new-" + std::to_string(getppid());
    const std::string other = path("best-scores.txt.new-4194305");
    for (const std::string& name : {ended, running, other}) {
        std::ofstream(name) << "half written\n";
    }

    std::string failure;
    ASSERT_TRUE(StateFile::replaceWhole(target, "muted\n", &failure)) << failure;

    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other)) << "another file's temporaries are its own to clean";
}

// Counts the changes that the state files report, for the tests of the listener.
int reportedChanges = 0;

void countChange() {
    ++reportedChanges;
}

// A host that keeps the state folder elsewhere hears of every change made to it, and of nothing else.
TEST_F(KeptFiles, EveryChangeToTheFolderIsReportedToItsListener) {
    reportedChanges = 0;
    // The listener belongs to the class and not to one StateFile, so it covers both files below,
    // and it would stay for later tests if it were not taken away at the end.
    StateFile::callAfterChanges(countChange);
    StateFile file(folder, "kept.txt");
    EXPECT_TRUE(file.replace("one\n"));
    EXPECT_EQ(reportedChanges, 1);
    std::string contents;
    EXPECT_TRUE(file.read(&contents));
    EXPECT_EQ(reportedChanges, 1) << "reading is no change";
    // Setting a file aside renames it, which changes the folder just as a save does.
    file.setAside("a test");
    EXPECT_EQ(reportedChanges, 2);
    StateFile unwritable(dir.path() + "/missing", "kept.txt");
    EXPECT_FALSE(unwritable.replace("two\n"));
    EXPECT_EQ(reportedChanges, 2) << "a failed save changes nothing";
    StateFile::callAfterChanges(nullptr);
    EXPECT_TRUE(file.replace("three\n"));
    EXPECT_EQ(reportedChanges, 2) << "no listener is told once it is taken away";
}
