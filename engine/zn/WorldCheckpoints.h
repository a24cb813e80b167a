#pragma once

#include "CheckpointTape.h"
#include "WorldDigest.h"

#include <vector>

namespace zn {

class Object;

/// Checkpoints of the world's state, so that a recorded game can prove that it plays back exactly as it
/// went. While recording, it takes a digest of the world (WorldDigest) after the world update of every
/// step whose number is a multiple of the interval, and whenever the game marks a moment of its own (the
/// end of a game, say), onto a CheckpointTape. While comparing, it takes the same digests as a tape is
/// played back and holds each one against the tape's checkpoint of the same step, keeping the first
/// departure.
///
/// The digest holds the objects made since recording (or comparing) began, numbered from 0 in the order
/// they were made, leaving out those kept out of checkpoints (Object::keepOutOfCheckpoints()): a game's
/// pages for the watcher, notices and marks that come about only while it is played live. So the numbers
/// agree between a game and its playback even when the process made other objects before. Each object's
/// digest is Object::digest().
class WorldCheckpoints {
public:
    /// The interval of a game played at 30 steps a second: a checkpoint every second.
    static const int DEFAULT_INTERVAL = 30;

    /// The checkpoints, made on first use.
    static WorldCheckpoints& instance();

    /// Starts recording onto an empty tape, with objects numbered from the next one made, a checkpoint after
    /// every step whose number is a multiple of `interval` (from 1).
    void record(int interval = DEFAULT_INTERVAL);
    /// Starts comparing the world with the tape's checkpoints, objects numbered from the next one made, each
    /// checkpoint taken when the tape's was. The tape is read where it lies: it must stay as it is until
    /// stop() or the next record() or compare().
    void compare(const CheckpointTape& tape);
    /// A tape made for the call would be gone before it is compared.
    void compare(CheckpointTape&& tape) = delete;
    /// Stops recording or comparing; what was recorded, and the departure found, are kept.
    void stop();
    /// Whether it records.
    bool isRecording() const { return m_mode == Mode::RECORDING; }
    /// Whether it compares.
    bool isComparing() const { return m_mode == Mode::COMPARING; }

    /// The game's own checkpoint, taken now, during the step numbered `step` (the number its step event
    /// carried): recorded while recording, compared with the tape's mark of that step while comparing.
    void mark(int step);
    /// The game manager's part: the world update of the step has ended (in a frame that was not paused).
    void stepEnded(int step);

    /// What was recorded.
    const CheckpointTape& recorded() const { return m_recorded; }
    /// Whether a compared checkpoint departed from the tape's.
    bool hasDeparted() const { return m_departed; }
    /// The step of the first checkpoint that departed.
    int departureStep() const { return m_departureStep; }
    /// Whether the first checkpoint that departed was a mark (taken during its step).
    bool departureMarked() const { return m_departureMarked; }
    /// Where the world departed at the first checkpoint that did.
    const WorldDeparture& departure() const { return m_departure; }

    /// The digest of the world now, objects numbered as a checkpoint numbers them.
    WorldDigest worldNow() const;

    /// Object's part: the object is kept out of checkpoints.
    void keepOut(const Object& object);

private:
    enum class Mode { IDLE, RECORDING, COMPARING };

    WorldCheckpoints() = default;
    /// Starts numbering objects from the next one made.
    void restartNumbering();
    /// The object's number in a digest, or -1 when it is not in one.
    int numberOf(const Object& object) const;
    void take(int step, bool marked);
    /// While comparing: moves the expected world on to the tape's checkpoint taken at this step and moment,
    /// if it has one.
    bool expectedAt(int step, bool marked);

    Mode m_mode = Mode::IDLE;
    int m_interval = DEFAULT_INTERVAL;
    /// The id of the first object in a digest, and the ids since then of the objects kept out, rising.
    int m_firstId = 0;
    std::vector<int> m_keptOut;
    CheckpointTape m_recorded;
    /// While comparing: the tape, its next checkpoint and the world as its checkpoints have made it so far.
    const CheckpointTape* m_compared = nullptr;
    std::size_t m_nextCheckpoint = 0;
    WorldDigest m_expected;
    bool m_departed = false;
    int m_departureStep = 0;
    bool m_departureMarked = false;
    WorldDeparture m_departure;
};

} // namespace zn
