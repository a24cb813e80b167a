/*
 * Keeps one growing text of checkpoints, each a head line followed by the changes in the world
 * digest since the checkpoint before. The text grows from live digests through add, or a line at a
 * time through readLine, which passes head lines to readHead. Both ways carry m_last forward, so
 * that the next changes are told against it.
 */
#include "zn/CheckpointTape.h"

#include "zn/LineWords.h"

namespace zn {

namespace {

// The largest step a checkpoint names: the largest a tape of input holds.
const std::int64_t LAST_STEP = 2000000000;

} // namespace

// Leaves out the head line. The view points into m_text, so it holds only until the text next
// grows.
std::string_view CheckpointTape::linesOf(const Checkpoint& checkpoint) const {
    return std::string_view(m_text).substr(checkpoint.begin, checkpoint.end - checkpoint.begin);
}

int CheckpointTape::add(int step, bool marked, const WorldDigest& now) {
    if (!m_checkpoints.empty() && !m_checkpoints.back().before(step, marked)) {
        return -1;
    }
    m_text += std::string(marked ? "mark " : "checkpoint ") + std::to_string(step) + '\n';
    Checkpoint added;
    added.step = step;
    added.marked = marked;
    added.begin = m_text.size();
    // Must come before m_last is replaced, since the changes are told against the checkpoint
    // before.
    m_text += now.changesSince(m_last);
    added.end = m_text.size();
    m_checkpoints.push_back(added);
    m_last = now;
    return 0;
}

int CheckpointTape::readLine(const std::string& line, std::string* fault) {
    const LineWords words(line);
    if (words.at(0) == "checkpoint" || words.at(0) == "mark") {
        return readHead(words, words.at(0) == "mark", fault);
    }
    if (m_checkpoints.empty()) {
        *fault = "\"" + words.at(0) + "\" comes before the first checkpoint";
        return -1;
    }
    // Applied before the text grows, so a refused line never enters m_text.
    if (m_last.applyLine(words, fault) != 0) {
        return -1;
    }
    m_text += line + '\n';
    m_checkpoints.back().end = m_text.size();
    return 0;
}

int CheckpointTape::readHead(const LineWords& words, bool marked, std::string* fault) {
    std::int64_t step = 0;
    if (words.count() != 2 || !words.readInteger(1, 0, LAST_STEP, &step)) {
        *fault = "not \"" + words.at(0) + " STEP\" with a step from 0 to " + std::to_string(LAST_STEP);
        return -1;
    }
    if (!m_checkpoints.empty() && !m_checkpoints.back().before(static_cast<int>(step), marked)) {
        *fault = words.at(0) + " " + words.at(1) + " does not come after the checkpoint before, of step " +
                 std::to_string(m_checkpoints.back().step);
        return -1;
    }
    m_text += words.at(0) + ' ' + words.at(1) + '\n';
    Checkpoint read;
    read.step = static_cast<int>(step);
    read.marked = marked;
    // With "mark 12" as the very first line, begin and end are both 8, newline included; readLine
    // then moves end past each line of changes.
    read.begin = m_text.size();
    read.end = read.begin;
    m_checkpoints.push_back(read);
    return 0;
}

} // namespace zn
