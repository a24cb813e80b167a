/*
 * Holds recorded input as a list of frames in rising step order and converts it to and from a text
 * form, one record per line. Reading goes line by line through readLine, where a frame record
 * opens a new frame and the other records add to the last one opened, so the order of lines
 * matters. Writing walks the same frames through appendFrame, in a form the readers accept.
 * Recorded values refer to their names by index into one list shared by the whole tape. A tape can
 * also be cut at a place inside it, with the state in force there gathered into its first frame.
 */
#include "zn/InputTape.h"

#include "zn/EventText.h"
#include "zn/EventWheel.h"
#include "zn/LineWords.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace zn {

namespace {

// How far from the view's corner, in cells, a recorded pointer may be: far beyond any window.
const float LARGEST_POSITION = 1.0e6f;
// The longest piece of a faulty word that a fault quotes.
const std::size_t QUOTED_LENGTH = 24;

// Indexed by the numeric value of MouseButton, so the order must match the enum's first three
// values. Both buttonName and readButton depend on it.
const char* const BUTTON_NAMES[] = {"left", "right", "middle"};

const char* buttonName(MouseButton button) {
    const int value = static_cast<int>(button);
    return value >= 0 && value < 3 ? BUTTON_NAMES[value] : "other";
}

// The button of that name; `other` stands for any button but the three, and is refused unless allowed.
bool readButton(const std::string& name, bool otherAllowed, MouseButton* button) {
    // The output is written only on a match, so a refused name leaves the caller's button as it
    // was. Clicks allow "other"; lists of held buttons do not.
    for (int value = 0; value < 3; ++value) {
        if (name == BUTTON_NAMES[value]) {
            *button = static_cast<MouseButton>(value);
            return true;
        }
    }
    if (otherAllowed && name == "other") {
        *button = MouseButton::UNDEFINED;
        return true;
    }
    return false;
}

// The word in double quotes, cut short and with anything but printable ASCII shown as '?', so that a
// damaged file cannot flood or garble the message that reports it.
std::string quoted(const std::string& word) {
    std::string shown = "\"";
    for (std::size_t i = 0; i < word.size() && i < QUOTED_LENGTH; ++i) {
        // Works whether char is signed or not: a byte of 0x80 or more is either negative or above
        // '~', and becomes '?' both ways. A two-byte UTF-8 character therefore shows as two
        // question marks.
        shown += word[i] >= ' ' && word[i] <= '~' ? word[i] : '?';
    }
    // A word of 30 characters shows its first 24 and then "..."; one of exactly 24 shows whole.
    return shown + (word.size() > QUOTED_LENGTH ? "...\"" : "\"");
}

// Keeps a name to a single word of the text form: with no spaces or line breaks allowed, it cannot
// split a value record into more words than readValue expects.
bool isValueName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(TAPE_VALUE_NAME_LENGTH)) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// The order of a frame's values in the text form: by name, then by read number.
bool comesBefore(const std::vector<std::string>& names, const TapeValue& first, const TapeValue& second) {
    const std::string& firstName = names[static_cast<std::size_t>(first.nameIndex)];
    const std::string& secondName = names[static_cast<std::size_t>(second.nameIndex)];
    // Strict on purpose: two values with the same name and read number come before each other in
    // neither direction, which is how readValue refuses a duplicate. Comparing indexes is enough
    // to tell equal names, since addValueName stores each name once.
    return firstName < secondName || (first.nameIndex == second.nameIndex && first.read < second.read);
}

void appendNumber(std::string* text, float number) {
    char buffer[32];
    // Nine significant digits are enough for a float to read back as the same float. So 0.1f is
    // written as 0.100000001, while 12.5f stays 12.5. The leading space separates the number from
    // the word before it.
    std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(number));
    *text += buffer;
}

void appendPosition(std::string* text, const Vector& position) {
    appendNumber(text, position.getX());
    appendNumber(text, position.getY());
}

void appendCodePoint(std::string* text, char32_t codePoint) {
    char buffer[16];
    // Pads to at least four digits and lets longer ones through: 0x41 gives U+0041 and 0x1F600
    // gives U+1F600. These are the widths and the upper case that readCodePoint takes.
    std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned int>(codePoint));
    *text += buffer;
}

// The code point of a word "U+" and 4 to 6 hex digits, upper case as written; false for any other word.
bool readCodePoint(const std::string& word, char32_t* codePoint) {
    // The length counts the two characters of "U+", so 6 to 8 means 4 to 6 digits. Six hex digits
    // reach at most 0xFFFFFF, so the sum below cannot overflow.
    if (word.size() < 6 || word.size() > 8 || word.compare(0, 2, "U+") != 0) {
        return false;
    }
    char32_t value = 0;
    for (std::size_t i = 2; i < word.size(); ++i) {
        const char c = word[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && (c < 'A' || c > 'F')) {
            return false;
        }
        // For U+00E9 the value goes 0, 0, 14, then 14 * 16 + 9 = 233. Whether the result is a
        // character that can be typed is left to readText.
        value = value * 16 + static_cast<char32_t>(digit ? c - '0' : c - 'A' + 10);
    }
    *codePoint = value;
    return true;
}

int textCount(const TapeFrame& frame) {
    return static_cast<int>(
        std::count_if(frame.events.begin(), frame.events.end(),
                      [](const TapeEvent& event) { return event.kind == TapeEvent::Kind::TEXT; }));
}

// Writes one event as one line, with the words in the order that readEvent, readText and readWheel
// expect: a click at 12.5, 3 with the left button becomes "click left 12.5 3". A new kind needs a
// case here and a record name in readLine.
void appendEvent(std::string* text, const TapeEvent& event) {
    switch (event.kind) {
    case TapeEvent::Kind::PRESS:
        *text += std::string("press ") + keyName(event.key);
        break;
    case TapeEvent::Kind::RELEASE:
        *text += std::string("release ") + keyName(event.key);
        break;
    case TapeEvent::Kind::MOVE:
        *text += "move";
        appendPosition(text, event.position);
        break;
    case TapeEvent::Kind::CLICK:
        *text += std::string("click ") + buttonName(event.button);
        appendPosition(text, event.position);
        break;
    case TapeEvent::Kind::TEXT:
        *text += "text";
        appendCodePoint(text, event.codePoint);
        break;
    case TapeEvent::Kind::WHEEL:
        *text += "wheel";
        appendNumber(text, event.wheelRows);
        appendNumber(text, event.wheelColumns);
        appendPosition(text, event.position);
        break;
    }
    *text += '\n';
}

void appendFrame(std::string* text, const TapeFrame& frame, const std::vector<std::string>& names) {
    *text += "frame " + std::to_string(frame.step) + '\n';
    // Sorts a copy, so writing leaves the tape unchanged. The sort is needed because values may
    // sit in a frame in another order, as after a cut by from, and readValue refuses values out of
    // order.
    std::vector<TapeValue> values = frame.values;
    std::stable_sort(values.begin(), values.end(), [&](const TapeValue& first, const TapeValue& second) {
        return comesBefore(names, first, second);
    });
    for (const TapeValue& value : values) {
        // Room enough for the longest case: a space, the 20 characters of INT64_MIN, the line
        // break and the closing zero make 23.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " %" PRId64 "\n", value.value);
        *text += "value " + names[static_cast<std::size_t>(value.nameIndex)] + ' ' +
                 std::to_string(value.read) + buffer;
    }
    for (const TapeEvent& event : frame.events) {
        appendEvent(text, event);
    }
    // The flag, not the list, decides whether a line is written. A bare "held" says that the keys
    // were let go, while no line says that nothing changed since the earlier frame. The buttons
    // below work the same way.
    if (frame.heldKeysChanged) {
        *text += "held";
        for (Key key : frame.heldKeys) {
            *text += std::string(" ") + keyName(key);
        }
        *text += '\n';
    }
    if (frame.heldButtonsChanged) {
        *text += "buttons";
        for (const HeldButton& held : frame.heldButtons) {
            *text += std::string(" ") + buttonName(held.button);
            appendPosition(text, held.position);
        }
        *text += '\n';
    }
}

// Ignores the step: a frame with a number but no records tells playback nothing, and from drops
// it.
bool isEmpty(const TapeFrame& frame) {
    return frame.events.empty() && !frame.heldKeysChanged && !frame.heldButtonsChanged &&
           frame.values.empty();
}

bool hasFirstRead(const TapeFrame& frame, int nameIndex) {
    return std::any_of(frame.values.begin(), frame.values.end(), [&](const TapeValue& value) {
        return value.nameIndex == nameIndex && value.read == 0;
    });
}

} // namespace

TapeEvent TapeEvent::text(char32_t codePoint) {
    TapeEvent event;
    event.kind = Kind::TEXT;
    event.codePoint = codePoint;
    return event;
}

TapeEvent TapeEvent::wheel(float rows, float columns, const Vector& position) {
    TapeEvent event;
    event.kind = Kind::WHEEL;
    event.wheelRows = rows;
    event.wheelColumns = columns;
    event.position = position;
    return event;
}

// Compares only what the kind carries for text and wheel events. The other four kinds share one
// comparison of key, button and position, so a field such an event does not use must match too.
// Positions and wheel amounts are compared exactly, with no tolerance.
bool TapeEvent::operator==(const TapeEvent& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
    case Kind::TEXT:
        return codePoint == other.codePoint;
    case Kind::WHEEL:
        return wheelRows == other.wheelRows && wheelColumns == other.wheelColumns &&
               position == other.position;
    default:
        return key == other.key && button == other.button && position == other.position;
    }
}

bool HeldButton::operator==(const HeldButton& other) const {
    return button == other.button && position == other.position;
}

// The index must come from this tape, or from one with the same list of names; it is not checked.
const std::string& InputTape::valueName(const TapeValue& value) const {
    return m_valueNames[static_cast<std::size_t>(value.nameIndex)];
}

int InputTape::findValueName(const std::string& name) const {
    const auto found = std::find(m_valueNames.begin(), m_valueNames.end(), name);
    return found == m_valueNames.end() ? -1 : static_cast<int>(found - m_valueNames.begin());
}

// Returns the index of the name, adding it if it is new. At full capacity a known name still gets
// its index, but a new one gets the -1 left by the search, which readValue reports as a fault.
// Names are appended at the end, so indexes already stored in values stay right.
int InputTape::addValueName(const std::string& name) {
    const int found = findValueName(name);
    if (found >= 0 || m_valueNames.size() == static_cast<std::size_t>(OUTSIDE_VALUE_CAPACITY)) {
        return found;
    }
    m_valueNames.push_back(name);
    return static_cast<int>(m_valueNames.size()) - 1;
}

// Gives the frame to record into at this step: the last frame if it has that step, a new one if
// the step is later, and null if the step is earlier or out of range. This keeps the frames in
// strictly rising order. The pointer holds only until another frame is added, since the vector may
// then move its frames.
TapeFrame* InputTape::frameOf(int step) {
    if (step < 0 || step > TAPE_LAST_STEP) {
        return nullptr;
    }
    if (m_frames.empty() || m_frames.back().step < step) {
        m_frames.emplace_back();
        m_frames.back().step = step;
    }
    return m_frames.back().step == step ? &m_frames.back() : nullptr;
}

// Builds a tape that starts at the place given by a step and a number of events to skip in it.
// State set earlier would be lost by a plain cut, so the held keys, held buttons and latest value
// of each name are carried into the first frame. Cutting at step 10, event 2, with A held since
// step 3, gives a frame 10 that holds A and has lost its first two events.
InputTape InputTape::from(const TapePlace& place) const {
    TapeFrame first;
    first.step = place.step;
    std::vector<TapeValue> latest;
    auto frame = m_frames.begin();
    // The loop leaves the iterator on the first frame at or after the place, and the rest of the
    // method depends on that position.
    for (; frame != m_frames.end() && frame->step < place.step; ++frame) {
        if (frame->heldKeysChanged) {
            first.heldKeys = frame->heldKeys;
        }
        if (frame->heldButtonsChanged) {
            first.heldButtons = frame->heldButtons;
        }
        for (const TapeValue& value : frame->values) {
            auto known = std::find_if(latest.begin(), latest.end(), [&](const TapeValue& kept) {
                return kept.nameIndex == value.nameIndex;
            });
            if (known == latest.end()) {
                latest.push_back(value);
            } else {
                // Later records overwrite earlier ones, so the last value seen before the place is
                // the one kept.
                known->value = value.value;
            }
        }
    }
    // Nothing held needs no record: playback starts with nothing held.
    first.heldKeysChanged = !first.heldKeys.empty();
    first.heldButtonsChanged = !first.heldButtons.empty();
    // The place may fall on a step with no records. With frames 3 and 12 and a cut at 10, the
    // iterator rests on 12, and the new frame 10 holds carried state alone.
    const bool placeHasFrame = frame != m_frames.end() && frame->step == place.step;
    for (TapeValue value : latest) {
        // A carried value becomes read 0 of the new first frame, unless that frame recorded its
        // own read 0, which would then appear twice. If a name was last 7 at read 2 of step 4, the
        // cut at step 10 starts with 7 as read 0.
        if (!placeHasFrame || !hasFirstRead(*frame, value.nameIndex)) {
            value.read = 0;
            first.values.push_back(value);
        }
    }
    if (placeHasFrame) {
        // Capped at the number of events: skipping 5 of 3 leaves none instead of running past the
        // end.
        const std::size_t skipped = std::min(frame->events.size(), static_cast<std::size_t>(place.event));
        first.events.assign(frame->events.begin() + static_cast<std::ptrdiff_t>(skipped),
                            frame->events.end());
        // A list recorded at the place itself replaces the carried one, even when it is empty:
        // then the flag must be true so that the release is kept.
        if (frame->heldKeysChanged) {
            first.heldKeysChanged = true;
            first.heldKeys = frame->heldKeys;
        }
        if (frame->heldButtonsChanged) {
            first.heldButtonsChanged = true;
            first.heldButtons = frame->heldButtons;
        }
        first.values.insert(first.values.end(), frame->values.begin(), frame->values.end());
        // Steps past the frame just merged, so that copying the remaining frames below does not
        // add it a second time.
        ++frame;
    }
    InputTape part;
    // The whole list is copied, including names the part no longer uses, because the values keep
    // their indexes into it.
    part.m_valueNames = m_valueNames;
    if (!isEmpty(first)) {
        part.m_frames.push_back(first);
    }
    part.m_frames.insert(part.m_frames.end(), frame, m_frames.end());
    return part;
}

std::string InputTape::toText() const {
    std::string text;
    for (const TapeFrame& frame : m_frames) {
        appendFrame(&text, frame, m_valueNames);
    }
    return text;
}

// Takes one line and returns 0, or -1 with the reason in fault; on success fault is not touched.
// The first word picks the reader.
int InputTape::readLine(const std::string& line, std::string* fault) {
    const LineWords words(line);
    // Fetched before the count is tested, so this relies on LineWords giving a usable word even
    // for an empty line.
    const std::string& record = words.at(0);
    if (words.count() == 0) {
        *fault = "an empty line";
        return -1;
    }
    if (record == "frame") {
        return readFrame(words, fault);
    }
    if (m_frames.empty()) {
        *fault = "a record before the first frame";
        return -1;
    }
    // Valid for the rest of this call, since none of the readers below adds a frame.
    TapeFrame* frame = &m_frames.back();
    if (record == "press" || record == "release" || record == "move" || record == "click") {
        return readEvent(words, frame, fault);
    }
    if (record == "text") {
        return readText(words, frame, fault);
    }
    if (record == "wheel") {
        return readWheel(words, frame, fault);
    }
    if (record == "held") {
        return readHeldKeys(words, frame, fault);
    }
    if (record == "buttons") {
        return readHeldButtons(words, frame, fault);
    }
    if (record == "value") {
        return readValue(words, frame, fault);
    }
    *fault = "unknown record " + quoted(record);
    return -1;
}

int InputTape::readFrame(const LineWords& words, std::string* fault) {
    std::int64_t step = 0;
    if (words.count() != 2 || !words.readInteger(1, 0, TAPE_LAST_STEP, &step)) {
        *fault = "a frame needs one step number from 0 to " + std::to_string(TAPE_LAST_STEP);
        return -1;
    }
    // An equal step is refused as well as a smaller one, so a frame cannot be opened twice.
    if (!m_frames.empty() && m_frames.back().step >= step) {
        *fault = "frame " + std::to_string(step) + " does not come after frame " +
                 std::to_string(m_frames.back().step);
        return -1;
    }
    // Must come before the next frame is added: the last frame is complete only now, and after
    // frameOf it would no longer be the last.
    fitLastFrame();
    // The result can be dropped: the checks above have left only a step for which frameOf adds a
    // new frame.
    frameOf(static_cast<int>(step));
    return 0;
}

void InputTape::fitLastFrame() {
    // A tape read from a long file holds many frames of a few records each: the room a list grows into
    // would otherwise cost more than its records.
    if (!m_frames.empty()) {
        TapeFrame& frame = m_frames.back();
        frame.events.shrink_to_fit();
        frame.heldKeys.shrink_to_fit();
        frame.heldButtons.shrink_to_fit();
        frame.values.shrink_to_fit();
    }
}

// Reads the four kinds that name a key or a position. The event is built apart and added at the
// end, so a refused line leaves the frame as it was.
int InputTape::readEvent(const LineWords& words, TapeFrame* frame, std::string* fault) const {
    const std::string& record = words.at(0);
    TapeEvent event;
    if (record == "press" || record == "release") {
        event.kind = record == "press" ? TapeEvent::Kind::PRESS : TapeEvent::Kind::RELEASE;
        event.key = keyNamed(words.at(1));
        if (words.count() != 2 || event.key == Key::UNDEFINED) {
            *fault = "a " + record + " needs one key name, not " + quoted(words.at(1));
            return -1;
        }
    } else {
        const bool click = record == "click";
        event.kind = click ? TapeEvent::Kind::CLICK : TapeEvent::Kind::MOVE;
        // A click has its button at word 1, so its position starts at word 2 and the line has 4
        // words; a move starts at word 1 and has 3.
        const int first = click ? 2 : 1;
        float x = 0.0f;
        float y = 0.0f;
        if (words.count() != first + 2 || (click && !readButton(words.at(1), true, &event.button)) ||
            !words.readDecimal(first, LARGEST_POSITION, &x) ||
            !words.readDecimal(first + 1, LARGEST_POSITION, &y)) {
            *fault = click ? "a click needs a button (left, right, middle or other) and a position"
                           : "a move needs a position: two numbers";
            return -1;
        }
        event.position = Vector(x, y);
    }
    frame->events.push_back(event);
    return 0;
}

int InputTape::readText(const LineWords& words, TapeFrame* frame, std::string* fault) const {
    char32_t codePoint = 0;
    // The same test that live typing passes through in InputManager, so a tape cannot bring in a
    // control character that the keyboard could not.
    if (words.count() != 2 || !readCodePoint(words.at(1), &codePoint) || !isTypedCharacter(codePoint)) {
        *fault = "a text needs one character typed, as U+ and 4 to 6 hex digits, no control character; not " +
                 quoted(words.at(1));
        return -1;
    }
    if (textCount(*frame) == TAPE_FRAME_MOST_TEXT) {
        *fault = "frame " + std::to_string(frame->step) + " holds more than " +
                 std::to_string(TAPE_FRAME_MOST_TEXT) + " characters typed";
        return -1;
    }
    frame->events.push_back(TapeEvent::text(codePoint));
    return 0;
}

int InputTape::readWheel(const LineWords& words, TapeFrame* frame, std::string* fault) const {
    float rows = 0.0f;
    float columns = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    if (words.count() != 5 || !words.readDecimal(1, WHEEL_MOST_CELLS, &rows) ||
        !words.readDecimal(2, WHEEL_MOST_CELLS, &columns) || !words.readDecimal(3, LARGEST_POSITION, &x) ||
        !words.readDecimal(4, LARGEST_POSITION, &y)) {
        *fault = "a wheel needs rows and columns (each at most " +
                 std::to_string(static_cast<int>(WHEEL_MOST_CELLS)) + " either way) and a position";
        return -1;
    }
    frame->events.push_back(TapeEvent::wheel(rows, columns, Vector(x, y)));
    return 0;
}

int InputTape::readHeldKeys(const LineWords& words, TapeFrame* frame, std::string* fault) const {
    if (frame->heldKeysChanged) {
        *fault = "a second list of held keys in frame " + std::to_string(frame->step);
        return -1;
    }
    // Collected apart from the frame, so a bad name late in the line does not leave half a list
    // behind. With no names the list is empty and still counts as a change: every key is up.
    std::vector<Key> keys;
    for (int i = 1; i < words.count(); ++i) {
        const Key key = keyNamed(words.at(i));
        if (key == Key::UNDEFINED || std::find(keys.begin(), keys.end(), key) != keys.end()) {
            *fault = "held keys are key names, each once; not " + quoted(words.at(i));
            return -1;
        }
        keys.push_back(key);
    }
    frame->heldKeysChanged = true;
    frame->heldKeys = keys;
    return 0;
}

int InputTape::readHeldButtons(const LineWords& words, TapeFrame* frame, std::string* fault) const {
    if (frame->heldButtonsChanged) {
        *fault = "a second list of held buttons in frame " + std::to_string(frame->step);
        return -1;
    }
    std::vector<HeldButton> buttons;
    // Each button takes three words: name, x and y. "buttons left 3 4 right 5 6" has 7 words, so
    // (7 - 1) / 3 = 2 buttons, the second starting at word 4. "buttons" alone gives 0 and means
    // none held.
    const int count = (words.count() - 1) / 3;
    bool valid = (words.count() - 1) % 3 == 0 && count <= 3;
    for (int i = 0; valid && i < count; ++i) {
        HeldButton held;
        float x = 0.0f;
        float y = 0.0f;
        valid = readButton(words.at(1 + 3 * i), false, &held.button) &&
                words.readDecimal(2 + 3 * i, LARGEST_POSITION, &x) &&
                words.readDecimal(3 + 3 * i, LARGEST_POSITION, &y);
        held.position = Vector(x, y);
        buttons.push_back(held);
    }
    if (!valid) {
        *fault = "held buttons are up to three of left, right or middle, each with a position";
        return -1;
    }
    frame->heldButtonsChanged = true;
    frame->heldButtons = buttons;
    return 0;
}

int InputTape::readValue(const LineWords& words, TapeFrame* frame, std::string* fault) {
    const std::string& name = words.at(1);
    std::int64_t read = 0;
    TapeValue value;
    if (words.count() != 4 || !isValueName(name) || !words.readInteger(2, 0, TAPE_LAST_STEP, &read) ||
        !words.readInteger(3, INT64_MIN, INT64_MAX, &value.value)) {
        *fault = "a value needs a name (up to " + std::to_string(TAPE_VALUE_NAME_LENGTH) +
                 " of a-z, 0-9 and _), a read number and a whole number";
        return -1;
    }
    // The name needs its index before the order check below, because comesBefore looks names up by
    // index.
    value.nameIndex = addValueName(name);
    if (value.nameIndex < 0) {
        *fault = "the value " + quoted(name) + " is one more than the " +
                 std::to_string(OUTSIDE_VALUE_CAPACITY) + " names a tape holds";
        return -1;
    }
    value.read = static_cast<int>(read);
    // Comparing with the last value alone is enough: each earlier line passed the same check, so
    // the list is already in order.
    if (!frame->values.empty() && !comesBefore(m_valueNames, frame->values.back(), value)) {
        *fault = "the values of frame " + std::to_string(frame->step) + " are not in order of name and read";
        return -1;
    }
    frame->values.push_back(value);
    return 0;
}

} // namespace zn
