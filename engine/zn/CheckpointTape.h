#pragma once

#include "WorldDigest.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zn {

/// One checkpoint on a tape: its step, when in the step it was taken, and where its lines lie in the tape's
/// text.
struct Checkpoint {
    /// The number of the step.
    int step = 0;
    /// Whether the game took it during the step (WorldCheckpoints::mark()); otherwise it was taken after
    /// the step's world update.
    bool marked = false;
    /// Where its lines, the changes from the checkpoint before (WorldDigest's text form), begin in the
    /// tape's text.
    std::size_t begin = 0;
    /// Where its lines end in the tape's text.
    std::size_t end = 0;

    /// Whether this one was taken before the other: at an earlier step, or in the same step, marked while the
    /// other was taken after the update.
    bool before(int otherStep, bool otherMarked) const {
        return step != otherStep ? step < otherStep : marked && !otherMarked;
    }
};

/// The checkpoints of a recorded game, in the order they were taken: the first holds every object of its
/// world, each later one only what changed since the one before (see WorldDigest), so a tape costs little
/// more than the objects that move.
///
/// Its text form, one record per line:
///     checkpoint STEP         the world after the world update of step STEP
///     mark STEP               the world when the game took a checkpoint during step STEP
/// each followed by its WorldDigest lines (new, set, gone). Steps rise; a step has at most one of each,
/// its mark first.
class CheckpointTape {
public:
    /// The checkpoints, in the order they were taken.
    const std::vector<Checkpoint>& checkpoints() const { return m_checkpoints; }
    /// Whether the tape holds no checkpoint.
    bool empty() const { return m_checkpoints.empty(); }
    /// The lines of the checkpoint, without its checkpoint or mark line.
    std::string_view linesOf(const Checkpoint& checkpoint) const;
    /// The tape in its text form, each line ending with a line feed.
    const std::string& toText() const { return m_text; }

    /// Adds a checkpoint of the world `now`, writing what changed since the checkpoint before. -1, adding
    /// nothing, when it would not come after the tape's last checkpoint.
    int add(int step, bool marked, const WorldDigest& now);
    /// Adds the record on one line of the text form. 0, or -1 with the reason in `fault` when the line is no
    /// record, comes before the first checkpoint line, breaks the order of the checkpoints, or does not fit
    /// the world of the checkpoint before (see WorldDigest::applyLine()).
    int readLine(const std::string& line, std::string* fault);

private:
    int readHead(const LineWords& words, bool marked, std::string* fault);

    std::string m_text;
    std::vector<Checkpoint> m_checkpoints;
    /// The world of the last checkpoint, as its lines have made it so far.
    WorldDigest m_last;
};

} // namespace zn
