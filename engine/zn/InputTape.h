#pragma once

#include "EventMouse.h"
#include "Key.h"
#include "Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

class LineWords;

/// The largest step number a tape holds.
const int TAPE_LAST_STEP = 2000000000;
/// The longest name of an outside value.
const int TAPE_VALUE_NAME_LENGTH = 32;
/// The most outside values a tape holds, by name: as many as the deck plays back.
const int OUTSIDE_VALUE_CAPACITY = 16;

/// The most characters of typed text a tape holds in one frame.
const int TAPE_FRAME_MOST_TEXT = 32;

/// A key press or release, a pointer move, a click, a character typed or the wheel turned, as the input
/// manager sent it.
struct TapeEvent {
    /// What happened: a key went down or came up, the pointer moved, a button went down, a character was
    /// typed, the wheel turned.
    enum class Kind { PRESS, RELEASE, MOVE, CLICK, TEXT, WHEEL };

    /// What happened.
    Kind kind = Kind::PRESS;
    // Each kind keeps only what it needs, in the room of the others: a tape holds many events, and one of any
    // kind takes 20 bytes.
    union {
        /// The key of a press or a release.
        Key key = Key::UNDEFINED;
        /// The character typed.
        char32_t codePoint;
        /// The rows the wheel scrolled (see EventWheel).
        float wheelRows;
    };
    union {
        /// The button of a click.
        MouseButton button = MouseButton::UNDEFINED;
        /// The columns the wheel scrolled (see EventWheel).
        float wheelColumns;
    };
    /// The pointer's position, in cells, of a move, a click or a wheel turned.
    Vector position;

    /// A typed character's event.
    static TapeEvent text(char32_t codePoint);
    /// A wheel's event.
    static TapeEvent wheel(float rows, float columns, const Vector& position);

    /// Whether both are the same event: the same kind, and the same of what that kind keeps.
    bool operator==(const TapeEvent& other) const;
};

/// A mouse button held down at a frame's poll, and where the pointer was.
struct HeldButton {
    /// The button held.
    MouseButton button = MouseButton::UNDEFINED;
    /// The pointer's position, in cells.
    Vector position;

    /// Whether both are the same button at the same position.
    bool operator==(const HeldButton& other) const;
};

/// A new reading of an outside value: from the read numbered `read` (from 0) of the value in its frame on,
/// the value reads `value`, until the next reading of the same name.
struct TapeValue {
    /// The value's name, as the number of its place among the tape's names (InputTape::valueName()): a tape
    /// keeps each name once, however many readings it holds.
    int nameIndex = 0;
    /// The number of the read in its frame from which the value reads `value`.
    int read = 0;
    /// What the value reads.
    std::int64_t value = 0;
};

/// Everything new that one frame brought from outside. A held list that did not change since the frame
/// before is not kept again: the held keys and buttons of a frame are those of the last frame that changed
/// them.
struct TapeFrame {
    /// The number of the frame's step.
    int step = 0;
    /// The window's events, in the order they were sent.
    std::vector<TapeEvent> events;
    /// Whether the held keys changed in this frame; `heldKeys` holds them then.
    bool heldKeysChanged = false;
    /// The keys held from this frame on, in polling order, when they changed.
    std::vector<Key> heldKeys;
    /// Whether the held buttons changed in this frame; `heldButtons` holds them then.
    bool heldButtonsChanged = false;
    /// The buttons held from this frame on, when they changed.
    std::vector<HeldButton> heldButtons;
    /// The new readings of outside values in this frame, ordered by name and read number.
    std::vector<TapeValue> values;
};

/// A place on a tape: the event numbered `event` (from 0) of the frame of step `step`.
struct TapePlace {
    /// The step of the frame.
    int step = 0;
    /// The number of the event in its frame.
    int event = 0;
};

/// What a game received from outside, frame by frame: the events the input manager sent and the readings of
/// outside values (a clock, a seed). Only frames that brought something new are kept, in rising step order.
///
/// Its text form is one record per line, words separated by spaces:
///     frame STEP                      the records below belong to this step's frame, until the next one
///     press KEY / release KEY         a key went down or came up (KEY as keyName() writes it)
///     move X Y                        the pointer moved to (X, Y), in cells
///     click BUTTON X Y                a button (left, right, middle or other) went down at (X, Y)
///     text U+HHHH                     the character of that code point (4 to 6 hex digits) was typed
///     wheel ROWS COLUMNS X Y          the wheel scrolled ROWS down and COLUMNS right, the pointer at (X, Y)
///     held [KEY...]                   the keys held down from this frame on, in polling order
///     buttons [BUTTON X Y...]         the buttons held down from this frame on, and the pointer's place
///     value NAME READ VALUE           the outside value NAME reads VALUE from its read numbered READ on
/// A frame's values come first, ordered by name and read number; its events follow in the order they were
/// sent. A frame holds at most TAPE_FRAME_MOST_TEXT characters typed, each a Unicode scalar value that is
/// no control character; a wheel's scroll is at most WHEEL_MOST_CELLS either way.
class InputTape {
public:
    /// The frames kept, in rising step order.
    const std::vector<TapeFrame>& frames() const { return m_frames; }
    /// The names of the values on the tape, each once, in the order they came: a reading's nameIndex is
    /// its name's place here.
    const std::vector<std::string>& valueNames() const { return m_valueNames; }
    /// The name of the reading's value.
    const std::string& valueName(const TapeValue& value) const;
    /// The place of the name among the tape's value names; -1 when the tape holds no value of that name.
    int findValueName(const std::string& name) const;
    /// The place of the name among the tape's value names, added when new; -1 when the tape holds
    /// OUTSIDE_VALUE_CAPACITY other names already.
    int addValueName(const std::string& name);

    /// The frame of the step, added when the tape's last frame is earlier; null when a later frame exists,
    /// or the step is outside 0 to TAPE_LAST_STEP.
    TapeFrame* frameOf(int step);

    /// The part of the tape from the place on: the events of that frame from the numbered one on, and every
    /// later frame. Its first frame also carries what was in force at the place: the held keys and buttons,
    /// and the latest reading of each value. It keeps every value name of this tape, in the same places.
    InputTape from(const TapePlace& place) const;

    /// The tape in its text form, one line per record, each ending with a line feed.
    std::string toText() const;
    /// Adds the record on one line of the text form to the tape. 0, or -1 with the reason in `fault` when the
    /// line is no record, breaks the tape's order, or names a value beyond OUTSIDE_VALUE_CAPACITY names.
    int readLine(const std::string& line, std::string* fault);

private:
    int readFrame(const LineWords& words, std::string* fault);
    int readEvent(const LineWords& words, TapeFrame* frame, std::string* fault) const;
    int readText(const LineWords& words, TapeFrame* frame, std::string* fault) const;
    int readWheel(const LineWords& words, TapeFrame* frame, std::string* fault) const;
    int readHeldKeys(const LineWords& words, TapeFrame* frame, std::string* fault) const;
    int readHeldButtons(const LineWords& words, TapeFrame* frame, std::string* fault) const;
    int readValue(const LineWords& words, TapeFrame* frame, std::string* fault);
    /// Gives the last frame's lists no more room than they hold, once it is complete.
    void fitLastFrame();

    std::vector<TapeFrame> m_frames;
    std::vector<std::string> m_valueNames;
};

} // namespace zn
