/*
 * Turns a recorded game into lines of text and back, refusing any text that breaks a limit of the
 * format. parse() hands over the whole text and load() one piece at a time, and both go through
 * readPiece(), which joins pieces into lines, then readLine(), which sends each line to the
 * header, tape, checkpoint or trailer code, and finally endReading(). A Reading carries the
 * progress from piece to piece. Order matters, because fields already read, such as originStep,
 * bound the lines after them. A refusal returns -1 with the fault filled in, and may leave the
 * replay partly filled.
 */
#include "ReplayFile.h"

#include "CalendarSecond.h"
#include "kept/StateFile.h"
#include "resources/Roster.h"

#include <zn/LineWords.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const MAGIC = "zentho-replay";
const int HEADER_LINES = 6;
// Longer than any record: the longest, a list of every key held at once, takes about 800 characters.
const std::size_t LONGEST_LINE = 2048;
// How much of a file is read at a time.
const std::size_t READ_PIECE = 64 * 1024;
// The longest program version or date.
const std::size_t LONGEST_NAME = 40;

// The result is -1 in every case, so that a caller can note the fault and return in one statement.
// `fault` must not be null.
int fail(ReplayFault* fault, int line, const std::string& reason) {
    fault->line = line;
    fault->reason = reason;
    return -1;
}

// A word of printable ASCII, not too long: a program version or a date.
bool isPlainWord(const std::string& word) {
    if (word.empty() || word.size() > LONGEST_NAME) {
        return false;
    }
    for (char c : word) {
        if (c < '!' || c > '~') {
            return false;
        }
    }
    return true;
}

// Whether the line holds exactly the keyword and `values` more words.
bool isRecord(const zn::LineWords& words, const char* keyword, int values) {
    // The keyword counts as a word too: "origin 120 sparkit" has a count of 3 and so matches with
    // `values` 2. Callers test this first, so that the words they then ask for by index exist.
    return words.count() == values + 1 && words.at(0) == keyword;
}

// Reads a header line of the keyword and one word that `valid` accepts into `field`; `form` shows the line
// as it should be.
int readWord(int number, const zn::LineWords& words, const char* keyword, bool (*valid)(const std::string&),
             const std::string& form, std::string* field, ReplayFault* fault) {
    if (!isRecord(words, keyword, 1) || !valid(words.at(1))) {
        return fail(fault, number, "line " + std::to_string(number) + " is not \"" + form + "\"");
    }
    *field = words.at(1);
    return 0;
}

// The line's first word, read without cutting the whole line into words: most lines are checkpoints'.
std::string_view firstWord(const std::string& line) {
    // The result points into `line` and must not outlive it. Only spaces are skipped, and a line
    // with nothing else gives an empty view.
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) {
        return std::string_view();
    }
    const std::size_t end = line.find(' ', start);
    return std::string_view(line).substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// `step` is written only once the value has passed the range, which must itself fit an int because
// the value is narrowed.
bool readStep(const zn::LineWords& words, int index, std::int64_t lowest, std::int64_t highest, int* step) {
    std::int64_t value = 0;
    if (!words.readInteger(index, lowest, highest, &value)) {
        return false;
    }
    *step = static_cast<int>(value);
    return true;
}

} // namespace

bool ReplayFile::isCreature(const std::string& name) {
    return rosterIndexOfLabel(name) >= 0;
}

std::string ReplayFile::toText() const {
    // The version follows from what the replay holds, not from m_version: a version 2 file without
    // checkpoints, once loaded, is written back as version 1.
    const int version = checkpoints.empty() ? 1 : REPLAY_CHECKPOINTS_VERSION;
    std::string text = std::string(MAGIC) + ' ' + std::to_string(version) + '\n';
    text += "program " + program + '\n';
    text += "creature " + creature + '\n';
    text += "date " + date + '\n';
    text += "origin " + std::to_string(originStep) + ' ' + originCreature + '\n';
    text += "start " + std::to_string(startStep) + '\n';
    // The order here is the one readLine() demands: header, input, checkpoints, trailer. Nothing
    // is put between the parts, so the text of each must end its own last line.
    text += tape.toText();
    text += checkpoints.toText();
    text += "score " + std::to_string(score) + '\n';
    text += "steps " + std::to_string(steps) + '\n';
    return text;
}

int ReplayFile::parse(std::string_view text, ReplayFault* fault) {
    *this = ReplayFile();
    Reading reading;
    if (readPiece(&reading, text, fault) != 0) {
        return -1;
    }
    return endReading(&reading, fault);
}

// A piece may complete many lines or none. With "sco" and then "re 5\n", the first call only
// stores "sco" in partLine, and the second completes and reads "score 5".
int ReplayFile::readPiece(Reading* reading, std::string_view piece, ReplayFault* fault) {
    std::size_t start = 0;
    for (std::size_t end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n', start)) {
        reading->partLine.append(piece.substr(start, end - start));
        if (readLine(reading, reading->partLine, fault) != 0) {
            return -1;
        }
        reading->partLine.clear();
        start = end + 1;
    }
    reading->partLine.append(piece.substr(start));
    // The one character more leaves room for a carriage return whose line feed is still to come:
    // 2048 characters and '\r' make 2049 and may wait. At 2050 the line is too long even without a
    // '\r', so readLine() is sure to refuse it.
    if (reading->partLine.size() > LONGEST_LINE + 1) {
        // Refused as too long before the rest of it is read.
        return readLine(reading, reading->partLine, fault);
    }
    return 0;
}

int ReplayFile::readLine(Reading* reading, std::string_view text, ReplayFault* fault) {
    // Counted before any check, so that a fault names the line being read, from 1.
    const int number = ++reading->line;
    // Lines may end in CR LF. The carriage return goes before the length is measured, so it does
    // not count towards the limit.
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    if (text.size() > LONGEST_LINE) {
        return fail(fault, number, "a line longer than " + std::to_string(LONGEST_LINE) + " characters");
    }
    const std::string line(text);
    // Even a blank line is refused here. The line feed that ends the steps line is no problem,
    // since it leaves partLine empty and starts no further line.
    if (reading->trailerLines == 2) {
        return fail(fault, number, "nothing may follow the trailer's steps line");
    }
    if (number <= HEADER_LINES) {
        return parseHeaderLine(number, line, fault);
    }
    // Once the score is read, the next line goes to parseSteps() whatever its first word, so
    // nothing can stand between the two trailer lines.
    if (reading->trailerLines > 0 || zn::LineWords(line).at(0) == "score") {
        const int result =
            reading->trailerLines == 0 ? parseScore(number, line, fault) : parseSteps(number, line, fault);
        ++reading->trailerLines;
        return result;
    }
    const std::string_view keyword = firstWord(line);
    // After the first checkpoint every line up to the score comes here, which is how a late frame
    // is caught instead of reaching the tape.
    if (reading->inCheckpoints || keyword == "checkpoint" || keyword == "mark") {
        return readCheckpointLine(reading, line, fault);
    }
    std::string reason;
    if (tape.readLine(line, &reason) != 0) {
        return fail(fault, number, reason);
    }
    // Checking after each line stops an overfull frame at the line that overfills it, not after
    // the whole file. checkFrame() leaves only the reason, so the line number is added here.
    if (checkFrame(fault) != 0) {
        fault->line = number;
        return -1;
    }
    return 0;
}

int ReplayFile::readCheckpointLine(Reading* reading, const std::string& line, ReplayFault* fault) {
    const int number = reading->line;
    if (m_version < REPLAY_CHECKPOINTS_VERSION) {
        return fail(fault, number,
                    "a replay of format version " + std::to_string(m_version) + " holds no checkpoints");
    }
    if (firstWord(line) == "frame") {
        return fail(fault, number, "a frame comes after the checkpoints, which follow every frame");
    }
    reading->inCheckpoints = true;
    std::string reason;
    if (checkpoints.readLine(line, &reason) != 0) {
        return fail(fault, number, reason);
    }
    // back() needs at least one checkpoint on the tape once readLine() has accepted a line.
    const int step = checkpoints.checkpoints().back().step;
    // Both ends are allowed: with the origin at step 100, checkpoints may stand at 100 to 108100.
    if (step < originStep || std::int64_t{step} - originStep > REPLAY_MOST_STEPS) {
        return fail(fault, number,
                    "checkpoint " + std::to_string(step) + " is not within " +
                        std::to_string(REPLAY_MOST_STEPS) + " steps from the origin, " +
                        std::to_string(originStep));
    }
    return 0;
}

int ReplayFile::endReading(Reading* reading, ReplayFault* fault) {
    // The text's last line, when no line feed ends it.
    if (!reading->partLine.empty() && readLine(reading, reading->partLine, fault) != 0) {
        return -1;
    }
    if (reading->trailerLines < 2) {
        return fail(fault, reading->line + 1,
                    "the file ends before its trailer (score and steps) is complete");
    }
    return 0;
}

int ReplayFile::parseHeaderLine(int number, const std::string& line, ReplayFault* fault) {
    const zn::LineWords words(line);
    std::int64_t version = 0;
    switch (number) {
    case 1:
        if (!isRecord(words, MAGIC, 1)) {
            return fail(fault, number, "not a replay: the first line is not \"zentho-replay VERSION\"");
        }
        // The range goes far beyond the known versions so that a larger number gets the "newer"
        // message below and not this one.
        if (!words.readInteger(1, 1, INT64_MAX, &version)) {
            return fail(fault, number, "the format version is not a whole number from 1");
        }
        if (version > REPLAY_FORMAT_VERSION) {
            return fail(fault, number,
                        "format version " + words.at(1) + " is newer than this program reads (" +
                            std::to_string(REPLAY_FORMAT_VERSION) + ")");
        }
        m_version = static_cast<int>(version);
        return 0;
    case 2:
        return readWord(number, words, "program", isPlainWord, "program VERSION", &program, fault);
    case 3:
        return readWord(number, words, "creature", isCreature, "creature " + rosterLabels("|"), &creature,
                        fault);
    case 4:
        return readWord(number, words, "date", isPlainWord, "date DATE", &date, fault);
    case 5:
        // The record's shape must be tested first, as the later tests read words 1 and 2. The
        // origin's step is stored here because it bounds the start, the frames and the checkpoints
        // that follow.
        if (!isRecord(words, "origin", 2) || !readStep(words, 1, 0, zn::TAPE_LAST_STEP, &originStep) ||
            !isCreature(words.at(2))) {
            return fail(fault, number, "line 5 is not \"origin STEP " + rosterLabels("|") + "\"");
        }
        originCreature = words.at(2);
        return 0;
    default:
        if (!isRecord(words, "start", 1) ||
            !readStep(words, 1, originStep, std::int64_t{originStep} + REPLAY_MOST_STEPS, &startStep)) {
            return fail(fault, number,
                        "line 6 is not \"start STEP\" with a step from the origin's to " +
                            std::to_string(REPLAY_MOST_STEPS) + " steps after it");
        }
        return 0;
    }
}

int ReplayFile::parseScore(int number, const std::string& line, ReplayFault* fault) {
    const zn::LineWords words(line);
    std::int64_t value = 0;
    if (!isRecord(words, "score", 1) || !words.readInteger(1, 0, INT32_MAX, &value)) {
        return fail(fault, number, "the trailer's score is not \"score N\" with a whole number from 0");
    }
    score = static_cast<int>(value);
    return 0;
}

// The checks across parts wait for this line, because lastStep() needs both startStep and steps,
// and by now every frame and checkpoint has been read.
int ReplayFile::parseSteps(int number, const std::string& line, ReplayFault* fault) {
    const zn::LineWords words(line);
    std::int64_t value = 0;
    if (!isRecord(words, "steps", 1) || !words.readInteger(1, 1, REPLAY_MOST_STEPS, &value)) {
        return fail(fault, number,
                    "the score is not followed by \"steps N\" with N from 1 to " +
                        std::to_string(REPLAY_MOST_STEPS));
    }
    steps = static_cast<int>(value);
    // Start and steps can each be in range and still end too late together. With origin 0 and
    // start 100000, 8001 steps end at step 108000 and pass, while 8002 are refused.
    if (std::int64_t{lastStep()} - originStep > REPLAY_MOST_STEPS) {
        return fail(fault, number,
                    "the game ends more than " + std::to_string(REPLAY_MOST_STEPS) +
                        " steps after the origin");
    }
    const std::vector<zn::TapeFrame>& frames = tape.frames();
    // Looking at the last frame alone relies on the tape holding its frames in step order; the
    // same goes for the checkpoints below.
    if (!frames.empty() && frames.back().step > lastStep()) {
        return fail(fault, number,
                    "frame " + std::to_string(frames.back().step) + " comes after the game's last step, " +
                        std::to_string(lastStep()));
    }
    if (!checkpoints.empty() && checkpoints.checkpoints().back().step > lastStep()) {
        return fail(fault, number,
                    "checkpoint " + std::to_string(checkpoints.checkpoints().back().step) +
                        " comes after the game's last step, " + std::to_string(lastStep()));
    }
    return 0;
}

int ReplayFile::checkFrame(ReplayFault* fault) const {
    const std::vector<zn::TapeFrame>& frames = tape.frames();
    // Tape lines may come before the first frame, and then there is nothing to check yet.
    if (frames.empty()) {
        return 0;
    }
    const int step = frames.back().step;
    if (step < originStep || std::int64_t{step} - originStep > REPLAY_MOST_STEPS) {
        fault->reason = "frame " + std::to_string(step) + " is not within " +
                        std::to_string(REPLAY_MOST_STEPS) + " steps from the origin, " +
                        std::to_string(originStep);
        return -1;
    }
    // The limit itself is allowed: a frame of 100 events passes and the 101st is refused.
    if (frames.back().events.size() > static_cast<std::size_t>(REPLAY_FRAME_MOST_EVENTS)) {
        fault->reason = "frame " + std::to_string(step) + " holds more than " +
                        std::to_string(REPLAY_FRAME_MOST_EVENTS) + " events";
        return -1;
    }
    return checkValues(frames.back(), fault);
}

int ReplayFile::checkValues(const zn::TapeFrame& frame, ReplayFault* fault) const {
    if (frame.values.size() > static_cast<std::size_t>(REPLAY_FRAME_MOST_VALUES)) {
        fault->reason = "frame " + std::to_string(frame.step) + " holds more than " +
                        std::to_string(REPLAY_FRAME_MOST_VALUES) + " values";
        return -1;
    }
    // This runs after every line, so the newest reading is checked on the line that brought it.
    if (frame.values.empty() || tape.valueName(frame.values.back()) != CALENDAR_SECOND_VALUE) {
        return 0;
    }
    const std::int64_t second = frame.values.back().value;
    if (second < EARLIEST_CALENDAR_SECOND || second > LATEST_CALENDAR_SECOND) {
        fault->reason = std::string("the ") + CALENDAR_SECOND_VALUE + " " + std::to_string(second) +
                        " is not from " + std::to_string(EARLIEST_CALENDAR_SECOND) + " to " +
                        std::to_string(LATEST_CALENDAR_SECOND) + " (the years 1970 to 9999)";
        return -1;
    }
    return 0;
}

int ReplayFile::load(const std::string& path, ReplayFault* fault) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return fail(fault, 0, error ? "cannot be read: " + error.message() : "is not a file");
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(REPLAY_MOST_BYTES)) {
        return fail(fault, 0,
                    error ? "cannot be read: " + error.message()
                          : "is larger than " + std::to_string(REPLAY_MOST_BYTES) +
                                " bytes: no replay is that long");
    }
    // Read a piece at a time: the whole text at once would take as much memory again as the tape read from
    // it.
    std::ifstream file(path, std::ios::binary);
    *this = ReplayFile();
    Reading reading;
    std::string piece(READ_PIECE, '\0');
    // Exactly the size measured above is read: 150000 bytes come as 65536, 65536 and 18928. A file
    // that has shrunk meanwhile fails as unreadable. An empty one skips the loop, and endReading()
    // reports its missing trailer.
    for (std::uintmax_t left = size; left > 0;) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(left, READ_PIECE));
        if (!file.read(&piece[0], static_cast<std::streamsize>(wanted))) {
            return fail(fault, 0, "cannot be read");
        }
        left -= wanted;
        // Only the first `wanted` bytes are passed on, as the buffer still holds bytes of the
        // piece before after a shorter last read.
        if (readPiece(&reading, std::string_view(piece.data(), wanted), fault) != 0) {
            return -1;
        }
    }
    return endReading(&reading, fault);
}

// Writing the text and parsing it again applies the reader's own limits without a second copy of
// them. The size is compared separately because load() checks it and parse() does not.
int ReplayFile::checkReadable(ReplayFault* fault) const {
    const std::string text = toText();
    if (text.size() > static_cast<std::size_t>(REPLAY_MOST_BYTES)) {
        return fail(fault, 0, "it would be larger than " + std::to_string(REPLAY_MOST_BYTES) + " bytes");
    }
    ReplayFile readBack;
    return readBack.parse(text, fault);
}

// This does not test whether the text can be read back; a caller that needs that calls
// checkReadable() first, as Replays::write() does.
int ReplayFile::save(const std::string& path, std::string* failure) const {
    std::string reason;
    if (StateFile::replaceWhole(path, toText(), &reason)) {
        return 0;
    }
    if (failure != nullptr) {
        *failure = reason;
    }
    return -1;
}
