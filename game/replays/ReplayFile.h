#pragma once

#include <zn/CheckpointTape.h>
#include <zn/InputTape.h>

#include <string>
#include <string_view>

// The version of the replay format that this program writes, and the newest it reads: 2, whose replays
// carry checkpoints of the world. A replay without checkpoints is written as version 1.
const int REPLAY_FORMAT_VERSION = 2;
// The first version whose replays carry checkpoints.
const int REPLAY_CHECKPOINTS_VERSION = 2;
// The most steps a replay plays, from its origin to the game's last step: an hour of play. It bounds the
// time a replay takes to check: a game whose creature lives on fills the world with enemies, and each step
// takes longer.
const int REPLAY_MOST_STEPS = 30 * 60 * 60;
// The largest replay file read, in bytes.
const long REPLAY_MOST_BYTES = 16L * 1024 * 1024;
// The most presses, releases, pointer moves and clicks one frame of a replay holds: far more than anyone
// types in a thirtieth of a second, and few enough that every frame plays back in a bounded time.
const int REPLAY_FRAME_MOST_EVENTS = 100;
// The most new readings of values one frame of a replay holds: a game reads a value far more often than it
// changes within a thirtieth of a second.
const int REPLAY_FRAME_MOST_VALUES = 16;

// Where reading a replay failed: the line, counted from 1 (0 for the file as a whole), and why.
struct ReplayFault {
    int line = 0;
    std::string reason;
};

// One recorded game, as its file holds it (docs/replay-format.md): a header, the input from the origin on
// (an InputTape in its text form), checkpoints of the world (a CheckpointTape in its text form) and a
// trailer with the outcome.
//
// Playback begins at the origin: the title page with the origin's creature chosen, the next step numbered
// originStep. Most games begin there themselves; a game that began while an attack of an earlier game was
// still flying has the origin of that earlier game, so that the attack comes about again.
class ReplayFile {
public:
    // The version of the program that recorded the game.
    std::string program;
    // The creature played: its label in the roster (resources/Roster.h), as "sparkit".
    std::string creature;
    // When the game began, in UTC: "2025-06-01T12:34:56Z".
    std::string date;
    int originStep = 0;
    std::string originCreature;
    // The step of the frame in which P started the game.
    int startStep = 0;
    zn::InputTape tape;
    // The world's state every second from the origin on, and at each game over.
    zn::CheckpointTape checkpoints;
    // The final score, and the number of steps from the one that started the game to the one that showed
    // the game-over page, both counted.
    int score = 0;
    int steps = 0;

    // The step that showed the game-over page.
    int lastStep() const { return startStep + steps - 1; }

    // The file's text.
    std::string toText() const;
    // Reads the replay from a file's text, replacing what this one holds. 0, or -1 with the fault: the
    // text is no replay, is damaged or cut short, is of a newer format, plays more than REPLAY_MOST_STEPS
    // steps, has a frame of more than REPLAY_FRAME_MOST_EVENTS events or REPLAY_FRAME_MOST_VALUES readings,
    // names more values than a tape holds, or reads a calendar second outside the dates a best score holds.
    int parse(std::string_view text, ReplayFault* fault);
    // Reads the replay from the file, as parse() does; also -1 when the file cannot be read or is larger
    // than REPLAY_MOST_BYTES.
    int load(const std::string& path, ReplayFault* fault);
    // Writes the replay to the file, replacing it whole as a state file is (StateFile::replaceWhole). 0, or
    // -1 with the reason in `failure`, if given, when it cannot be written.
    int save(const std::string& path, std::string* failure = nullptr) const;
    // 0 when load() would read the replay back as it is; -1 with the reader's fault (line 0 for the file as a
    // whole) when its text would break one of the reader's limits.
    int checkReadable(ReplayFault* fault) const;

    // Whether the name is the label of a creature of the roster.
    static bool isCreature(const std::string& name);

private:
    // How far a reading of a replay's lines has got: the number of the last line read, how many lines of
    // the trailer (the score, then the steps) were among them, and the start of the next line, read so far.
    struct Reading {
        int line = 0;
        int trailerLines = 0;
        std::string partLine;
        // Whether the checkpoints have begun: no frame may follow them.
        bool inCheckpoints = false;
    };

    // Reads the lines that the next piece of the text completes into this replay, keeping the start of the
    // line it ends in for the next piece.
    int readPiece(Reading* reading, std::string_view piece, ReplayFault* fault);
    // Reads the next line of the text, without its line feed, into this replay.
    int readLine(Reading* reading, std::string_view text, ReplayFault* fault);
    // Reads the text's last line when no line feed ends it; -1 when the text ended before its trailer was
    // complete.
    int endReading(Reading* reading, ReplayFault* fault);
    int parseHeaderLine(int number, const std::string& line, ReplayFault* fault);
    // Reads a line of the checkpoints.
    int readCheckpointLine(Reading* reading, const std::string& line, ReplayFault* fault);
    int parseScore(int number, const std::string& line, ReplayFault* fault);
    int parseSteps(int number, const std::string& line, ReplayFault* fault);
    // Checks the last frame after each of its lines, leaving the reason in `fault`.
    int checkFrame(ReplayFault* fault) const;
    int checkValues(const zn::TapeFrame& frame, ReplayFault* fault) const;

    // The format version of the file read.
    int m_version = REPLAY_FORMAT_VERSION;
};
