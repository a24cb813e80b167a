#pragma once

#include "PlaybackCourse.h"

#include <zn/CheckpointTape.h>
#include <zn/InputTape.h>

#include <ctime>
#include <string>

// The folder, within the state folder, that holds the replays.
const char* const REPLAY_FOLDER = "replays";
// The most replays kept there: the newest.
const int KEPT_REPLAYS = 50;

// The games of this run, as replays. The title page tells it when P starts a game and the game-over page
// when a game ends. While recording, each game played from P to its game-over page is written to a file
// (see ReplayFile) in the replays folder, named after the date it began, and only the newest KEPT_REPLAYS
// of the game's own files are kept: files that the player named or linked there are never touched. While a
// replay plays back, it follows the course of the game played back (see PlaybackCourse) and ends the game
// loop where that course says.
class Replays {
public:
    static Replays& instance();

    // Records every game from now on, from the engine's tape deck, into the replays folder of the state
    // folder. A folder that cannot be written leaves play as it is; the first failure is logged.
    void recordInto(const std::string& stateFolder);
    // While a replay plays back on the engine's tape deck: follows the course of its games from now on, and
    // ends the game loop after the step that the course gives. From the first game's start on, the world is
    // held against the replay's checkpoints, which must stay as they are until playback ends.
    void followPlayback(const PlaybackCourse& course, const zn::CheckpointTape& checkpoints);
    // Playback has ended where its course said: decides what was still awaited.
    void finishPlayback() { m_playback.finish(); }
    // Whether a replay plays back: its games are no new games of the player's.
    bool playsBack() const { return m_mode == Mode::PLAYING_BACK; }

    // P on the title page starts a game with the creature; whether an attack of an earlier game still flies
    // then, so that playback must begin with that game.
    void gameStarted(const std::string& creature, bool earlierAttackFlies);
    // The game-over page is up, with this final score standing.
    void gameOver(int score);

    // How the playback went so far.
    const PlaybackCourse& playback() const { return m_playback; }
    // Whether the game played back has reached its game-over page, with the final score and the number of
    // steps it took, counted as a replay's trailer counts them.
    bool gameEnded() const { return m_playback.outcome() == PlaybackCourse::Outcome::GAME_OVER; }
    int finalScore() const { return m_playback.finalScore(); }
    int stepsPlayed() const { return m_playback.stepsPlayed(); }
    // The creature of the last game that started while the playback's outcome was undecided: once the
    // file's game has reached its game-over page, the label of the creature that played it.
    const std::string& creaturePlayed() const { return m_creature; }

private:
    enum class Mode { OFF, RECORDING, PLAYING_BACK };

    Replays() = default;
    // The number of the step the game loop is in.
    static int currentStep();
    // Ends the loop after the step at which the playback's course now ends.
    void endPlaybackWhereItsCourseEnds() const;
    void write(int score, int steps);
    // A path in the folder for the replay of the game in progress, named after its start and creature, that
    // no file has yet; "" when there is none.
    std::string newReplayPath(const std::string& folder) const;
    void keepNewest(const std::string& folder) const;
    void logFailureOnce(const std::string& what);

    Mode m_mode = Mode::OFF;
    std::string m_stateFolder;
    bool m_failureLogged = false;
    // Where playback of the games from now on begins: the place on the tape, and the creature chosen there.
    bool m_hasOrigin = false;
    zn::TapePlace m_origin;
    std::string m_originCreature;
    // The game in progress: whether there is one, its creature, its first step and when it began. In
    // playback, the creature of the last game started before the outcome was known.
    bool m_gameOn = false;
    std::string m_creature;
    int m_startStep = 0;
    std::time_t m_startTime = 0;
    PlaybackCourse m_playback;
    // In playback: the replay's checkpoints, and whether the world is held against them yet.
    const zn::CheckpointTape* m_checkpoints = nullptr;
    bool m_comparing = false;
};
