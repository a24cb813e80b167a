/*
 * Plays a recorded game back through the engine, either without a window to compare the result
 * with what the file claims, or in a window for somebody to watch. Both ways load the file with
 * read() and go through playRead(), which starts the engine, sets up the tape and its course, runs
 * the loop and stops everything again. What came of the game stays in the Replays and
 * WorldCheckpoints singletons, and outcome() and its helpers turn that into a line of text. That
 * line is therefore made only after the loop has run.
 */
#include "ReplayPlayer.h"

#include "EngineStart.h"
#include "ReplayMark.h"
#include "creatures/Attack.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"
#include "replays/ReplayFile.h"
#include "replays/Replays.h"
#include "resources/Resources.h"

#include <zn/DisplayManager.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/TapeDeck.h>
#include <zn/WorldCheckpoints.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// How long the game-over page of a watched replay stands before the program ends: three seconds.
const int GAME_OVER_PAGE_STEPS = 90;

} // namespace

int ReplayPlayer::verify(const std::string& path) {
    ReplayFile replay;
    if (!read(path, &replay)) {
        return UNREADABLE;
    }
    std::string line;
    const int checked = check(replay, &line);
    // playRead() gives 0 or UNREADABLE, so this covers each failure to play; the reason is already
    // on standard error and the line is still empty.
    if (checked == UNREADABLE) {
        return checked;
    }
    // A check whose answer is lost must not pass for one that was given.
    line += "\n";
    // fputs() may only fill a buffer, so a full disk can show first in fflush(); both are tested.
    if (std::fputs(line.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zentho: the outcome of %s cannot be written: %s\n", path.c_str(),
                     std::strerror(errno));
        return UNREADABLE;
    }
    return checked;
}

int ReplayPlayer::check(const ReplayFile& replay, std::string* outcomeLine) {
    const int played = playRead(replay, EngineStart::HEADLESS, 0);
    if (played != 0) {
        return played;
    }
    *outcomeLine = outcome(replay);
    // By now playRead() has stopped the game and the checkpoints, so these results have to outlast
    // stop().
    const Replays& replays = Replays::instance();
    // A game can come to the file's score, steps and creature and still have strayed on the way,
    // which the checkpoints alone show.
    const bool same = replays.gameEnded() && replays.finalScore() == replay.score &&
                      replays.stepsPlayed() == replay.steps && replays.creaturePlayed() == replay.creature &&
                      !zn::WorldCheckpoints::instance().hasDeparted();
    return same ? SAME_OUTCOME : OTHER_OUTCOME;
}

int ReplayPlayer::watch(const std::string& path) {
    ReplayFile replay;
    if (!read(path, &replay)) {
        return UNREADABLE;
    }
    // Gives 0 once playback has run, whatever came of it; a difference from the file goes to the
    // log in endPlayback() and not into the status.
    return playRead(replay, EngineStart::WINDOW, GAME_OVER_PAGE_STEPS);
}

int ReplayPlayer::playRead(const ReplayFile& replay, EngineStart how, int stepsAfterOutcome) {
    // Without the font there is no window to watch in; the engine's start would only log it.
    const std::string& font = zn::DisplayManager::instance().getFontFile();
    if (how == EngineStart::WINDOW && access(font.c_str(), R_OK) != 0) {
        return missingData(font);
    }
    if (startEngine(how) != 0) {
        return UNREADABLE;
    }
    zn::GameManager& game = zn::GameManager::instance();
    // A game played without its sprites would come out differently for want of its objects' boxes.
    const std::string sprite = firstMissingSprite();
    // The engine already runs here, so it is stopped before returning, unlike at the earlier
    // exits.
    if (!sprite.empty()) {
        game.stop();
        return missingData(sprite);
    }
    beginPlayback(replay, stepsAfterOutcome);
    if (how == EngineStart::WINDOW) {
        new ArcadeKeys(ArcadeKeys::Keys::WATCHING);
        new ReplayMark(replay);
    }
    game.run();
    // Comes before the stops, as it reads the step count and the state of the playback.
    endPlayback(replay);
    game.stop();
    zn::TapeDeck::instance().stop();
    zn::WorldCheckpoints::instance().stop();
    return 0;
}

void ReplayPlayer::endPlayback(const ReplayFile& replay) {
    // A watcher may end playback before its outcome is known; the loop otherwise ends where it is.
    const int lastPlayed = zn::GameManager::instance().stepCount() - 1;
    Replays& replays = Replays::instance();
    // The step count is one past the last step played. With an end in step 1000, a loop left after
    // step 999 is broken off and gets no outcome, while one left after step 1000 does.
    if (lastPlayed < replays.playback().endStep()) {
        zn::LogManager::instance().write("Playback ends after step %d, before its outcome.\n", lastPlayed);
        return;
    }
    replays.finishPlayback();
    zn::LogManager::instance().write("Playback ends after step %d: %s.\n", lastPlayed,
                                     outcome(replay).c_str());
}

int ReplayPlayer::missingData(const std::string& file) {
    std::error_code error;
    const std::filesystem::path where = std::filesystem::absolute(file, error);
    std::fprintf(stderr, "%s: the game's data cannot be read\n", error ? file.c_str() : where.c_str());
    return UNREADABLE;
}

bool ReplayPlayer::read(const std::string& path, ReplayFile* replay) {
    ReplayFault fault;
    if (replay->load(path, &fault) == 0) {
        return true;
    }
    // A line number above 0 is printed as path:line: reason; otherwise the reason follows the path
    // alone.
    if (fault.line > 0) {
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), fault.line, fault.reason.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), fault.reason.c_str());
    }
    return false;
}

void ReplayPlayer::beginPlayback(const ReplayFile& replay, int stepsAfterOutcome) {
    GameStart* title = new GameStart;
    title->chooseCharacter(replay.originCreature);
    // The course, and the end step handed to the tape, use the step numbers of the recorded run,
    // so the count must stand at the origin before the loop runs.
    zn::GameManager::instance().setStepCount(replay.originStep);
    const PlaybackCourse course(replay.startStep, replay.lastStep(), LONGEST_FLIGHT_AFTER_ITS_GAME,
                                stepsAfterOutcome);
    zn::TapeDeck::instance().play(replay.tape, course.endStep());
    Replays::instance().followPlayback(course, replay.checkpoints);
}

std::string ReplayPlayer::outcome(const ReplayFile& replay) {
    const std::string course = courseLine(replay);
    const zn::WorldCheckpoints& checkpoints = zn::WorldCheckpoints::instance();
    if (!checkpoints.hasDeparted()) {
        return course;
    }
    const std::string step = std::to_string(checkpoints.departureStep());
    const std::string when =
        checkpoints.departureMarked() ? "at the game over in step " + step : "after step " + step;
    // The course line may already hold a colon: "score 120 steps 900" goes on with ": ", while
    // "score 120 steps 900: the score differs from the file's 130" goes on with "; ".
    return course + (course.find(':') == std::string::npos ? ": " : "; ") +
           "the world departs from the file's " + when + ": " +
           checkpoints.departure().describe("the file's");
}

std::string ReplayPlayer::courseLine(const ReplayFile& replay) {
    const PlaybackCourse& course = Replays::instance().playback();
    const std::string start = std::to_string(replay.startStep);
    switch (course.outcome()) {
    case PlaybackCourse::Outcome::GAME_OVER:
        return gameOverLine(replay);
    case PlaybackCourse::Outcome::NO_START:
        return "no game starts in step " + start + ", where the file's game starts";
    case PlaybackCourse::Outcome::NO_NEXT_GAME:
        return "game over in step " + std::to_string(course.earlierGameOverStep()) +
               " and no game after it, before step " + start + ", where the file's game starts";
    case PlaybackCourse::Outcome::NO_GAME_OVER:
    case PlaybackCourse::Outcome::UNDECIDED:
        break;
    }
    return "no game over within the file's " + std::to_string(replay.steps) +
           " steps, where it ends with score " + std::to_string(replay.score);
}

std::string ReplayPlayer::gameOverLine(const ReplayFile& replay) {
    const Replays& replays = Replays::instance();
    const bool scoreDiffers = replays.finalScore() != replay.score;
    const bool stepsDiffer = replays.stepsPlayed() != replay.steps;
    // Stays without a colon while everything agrees with the file; outcome() picks its separator
    // by that.
    std::string line =
        "score " + std::to_string(replays.finalScore()) + " steps " + std::to_string(replays.stepsPlayed());
    if (scoreDiffers && stepsDiffer) {
        line += ": the score and the steps differ from the file's " + std::to_string(replay.score) + " and " +
                std::to_string(replay.steps);
    } else if (scoreDiffers) {
        line += ": the score differs from the file's " + std::to_string(replay.score);
    } else if (stepsDiffer) {
        line += ": the steps differ from the file's " + std::to_string(replay.steps);
    }
    // The header names the creature; the title page's choices in the file decide which one plays.
    if (replays.creaturePlayed() != replay.creature) {
        // The creature is compared on its own, so it may follow another difference or be the first
        // one named.
        line += scoreDiffers || stepsDiffer ? "; " : ": ";
        line += "the game is " + replays.creaturePlayed() + "'s, not the file's " + replay.creature;
    }
    return line;
}
