/*
 * Turns the raw bytes of a terminal into window events and a table of held keys and buttons. Bytes
 * gather in m_buffer and are parsed one key or sequence at a time; the resulting events wait in
 * m_events until pollEvent takes them. Once the terminal has answered the keyboard protocol's
 * query, its key reports tell of releases; without that, a key counts as held until its repeats
 * stop. That ending, like a lone Esc, is found by the passing of time, so advance must be called
 * regularly, on the same clock as feed.
 */
#include "platform/terminal/TerminalInput.h"

#include <cstdlib>
#include <vector>

namespace zn {

// Two questions in one: the keyboard protocol's flags, then the device's attributes.
// parseControlSequence acts on the first answer, the one ending in u.
const char* const TerminalInput::QUERY = "\x1b[?u\x1b[c";
// The flags 11 are 1 + 2 + 8: unambiguous codes, event types (press, repeat, release), and all
// keys sent as sequences, even those that type text.
const char* const TerminalInput::PUSH_FLAGS = "\x1b[>11u";
const char* const TerminalInput::POP_FLAGS = "\x1b[<u";

namespace {

const char ESC = '\x1b';
// A control sequence longer than this is no sequence a terminal sends: it is dropped.
const std::size_t LONGEST_SEQUENCE = 64;

// Bits of a report's modifier parameter once 1 is taken off it: Ctrl with Shift arrives as 6, and
// 6 - 1 = 5 = 4 + 1.
const int SHIFT_BIT = 1;
const int ALT_BIT = 2;
const int CONTROL_BIT = 4;

struct CodeKey {
    int code;
    Key key;
};

// The keys the protocol names by code points of its own, beyond those of what they type.
const CodeKey PROTOCOL_KEYS[] = {
    {9, Key::TAB},
    {13, Key::ENTER},
    {27, Key::ESCAPE},
    {32, Key::SPACE},
    {44, Key::COMMA},
    {46, Key::PERIOD},
    {47, Key::SLASH},
    {96, Key::TILDE},
    {127, Key::BACKSPACE},
    {57362, Key::PAUSE},
    {57413, Key::MINUS},
    {57414, Key::PLUS},
    {57441, Key::LEFT_SHIFT},
    {57442, Key::LEFT_CONTROL},
    {57447, Key::RIGHT_SHIFT},
    {57448, Key::RIGHT_CONTROL},
};

// The keys of "CSI number ~" sequences.
const CodeKey TILDE_KEYS[] = {{11, Key::F1}, {12, Key::F2},  {13, Key::F3},  {14, Key::F4},
                              {15, Key::F5}, {17, Key::F6},  {18, Key::F7},  {19, Key::F8},
                              {20, Key::F9}, {21, Key::F10}, {23, Key::F11}, {24, Key::F12}};

Key keyOfCode(const CodeKey* table, std::size_t count, int code) {
    for (std::size_t index = 0; index < count; ++index) {
        if (table[index].code == code) {
            return table[index].key;
        }
    }
    return Key::UNDEFINED;
}

// The key that types the character, as far as the engine names it; `shifted` tells whether Shift was
// needed for it.
Key keyOfCharacter(int character, bool& shifted) {
    shifted = false;
    if (character >= 'a' && character <= 'z') {
        // Counts on from Key::A, so the engine's letters must stay consecutive: 'c' gives Key::A +
        // 2.
        return static_cast<Key>(static_cast<int>(Key::A) + character - 'a');
    }
    if (character >= 'A' && character <= 'Z') {
        shifted = true;
        return static_cast<Key>(static_cast<int>(Key::A) + character - 'A');
    }
    // Zero is apart because the other digits count on from NUM_1.
    if (character == '0') {
        return Key::NUM_0;
    }
    if (character >= '1' && character <= '9') {
        return static_cast<Key>(static_cast<int>(Key::NUM_1) + character - '1');
    }
    switch (character) {
    case '<':
    case '>':
    case '?':
    case '~':
        shifted = true;
        return character == '<'   ? Key::COMMA
               : character == '>' ? Key::PERIOD
               : character == '?' ? Key::SLASH
                                  : Key::TILDE;
    default:
        break;
    }
    return keyOfCode(PROTOCOL_KEYS, sizeof PROTOCOL_KEYS / sizeof PROTOCOL_KEYS[0], character);
}

// The key of a sequence that ends in a letter: the arrows, and F1 to F4.
Key keyOfFinal(char final) {
    switch (final) {
    case 'A':
        return Key::UP_ARROW;
    case 'B':
        return Key::DOWN_ARROW;
    case 'C':
        return Key::RIGHT_ARROW;
    case 'D':
        return Key::LEFT_ARROW;
    case 'P':
        return Key::F1;
    case 'Q':
        return Key::F2;
    case 'R':
        return Key::F3;
    case 'S':
        return Key::F4;
    default:
        return Key::UNDEFINED;
    }
}

// The fields of a sequence's parameters: split at ';', and each field at ':'. An empty value is 0.
std::vector<std::vector<int>> fieldsOf(const std::string& parameters) {
    // "1;5:3" becomes {{1}, {5, 3}}. Empty parameters still give one field holding 0, so there is
    // at least one field with one value.
    std::vector<std::vector<int>> fields(1);
    std::string number;
    const auto endNumber = [&]() {
        fields.back().push_back(number.empty() ? 0 : std::atoi(number.c_str()));
        number.clear();
    };
    for (const char c : parameters) {
        if (c == ';') {
            endNumber();
            fields.emplace_back();
        } else if (c == ':') {
            endNumber();
        } else if (c >= '0' && c <= '9' && number.size() < 9) {
            number += c;
        }
    }
    endNumber();
    return fields;
}

// A missing part and a zero both give the default, since a terminal may leave out parameters that
// have their usual value.
int fieldAt(const std::vector<std::vector<int>>& fields, std::size_t field, std::size_t part, int otherwise) {
    if (field >= fields.size() || part >= fields[field].size() || fields[field][part] == 0) {
        return otherwise;
    }
    return fields[field][part];
}

// Guards the indexing of m_keys: the sign is tested before the cast, which would turn a negative
// value into a huge index.
bool isKeyIndex(Key key, std::size_t count) {
    return key != Key::UNDEFINED && static_cast<int>(key) >= 0 && static_cast<std::size_t>(key) < count;
}

} // namespace

void TerminalInput::feed(const char* bytes, std::size_t size, long long nowMs) {
    // The wait is counted from the first byte of what is unfinished. Later bytes do not restart it
    // unless they complete something, so a sequence trickling in cannot put off its deadline.
    if (m_buffer.empty()) {
        m_bufferSince = nowMs;
    }
    m_buffer.append(bytes, size);
    // Stops when parseOne needs more bytes; what is left stays for the next feed, or for advance
    // to settle.
    while (!m_buffer.empty() && parseOne(nowMs)) {
        m_bufferSince = nowMs;
    }
}

void TerminalInput::advance(long long nowMs) {
    if (!m_buffer.empty() && nowMs - m_bufferSince >= ESCAPE_WAIT_MS) {
        // Nothing more came: a lone Esc is the key, and the start of a sequence left unfinished is dropped.
        if (m_buffer == "\x1b") {
            // Dated when the Esc arrived, not when the wait ended, so its hold is not lengthened
            // by the wait.
            reportWithoutRelease(Key::ESCAPE, false, m_bufferSince);
        }
        m_buffer.clear();
    }
    for (std::size_t index = 0; index < m_keys.size(); ++index) {
        KeyState& state = m_keys[index];
        // Only keys seen without release reports are timed out; a key pressed through the protocol
        // stays down until its release is reported or the focus is lost.
        if (state.down && state.timed && nowMs - state.lastSeen >= HOLD_WAIT_MS) {
            release(static_cast<Key>(index), false);
        }
    }
}

bool TerminalInput::pollEvent(WindowEvent& event) {
    if (m_events.empty()) {
        return false;
    }
    event = m_events.front();
    m_events.pop_front();
    return true;
}

bool TerminalInput::takeProtocolAnswer() {
    // Reading the flag clears it, so an answer is told once.
    const bool answered = m_protocolAnswerNew;
    m_protocolAnswerNew = false;
    return answered;
}

bool TerminalInput::isKeyDown(Key key) const {
    return isKeyIndex(key, m_keys.size()) && m_keys[static_cast<std::size_t>(key)].down;
}

bool TerminalInput::isButtonDown(MouseButton button) const {
    // The slots follow the button numbers of mouse reports, by which parseMouse fills them.
    switch (button) {
    case MouseButton::LEFT:
        return m_buttons[0];
    case MouseButton::MIDDLE:
        return m_buttons[1];
    case MouseButton::RIGHT:
        return m_buttons[2];
    default:
        return false;
    }
}

// Takes one key or sequence off the front of the buffer. False means that nothing can be taken
// until more bytes come.
bool TerminalInput::parseOne(long long nowMs) {
    const unsigned char first = static_cast<unsigned char>(m_buffer[0]);
    if (first == ESC) {
        return parseEscape(nowMs);
    }
    m_buffer.erase(0, 1);
    parseByte(first, nowMs, false);
    return true;
}

bool TerminalInput::parseEscape(long long nowMs) {
    if (m_buffer.size() < 2) {
        return false;
    }
    const char second = m_buffer[1];
    if (second == '[') {
        // A byte from 0x40 to 0x7E ends a control sequence. In Esc [ 1 ; 5 A the search stops at
        // index 5, leaving "1;5" as parameters and 'A' as the final byte.
        std::size_t end = 2;
        while (end < m_buffer.size() && (static_cast<unsigned char>(m_buffer[end]) < 0x40 ||
                                         static_cast<unsigned char>(m_buffer[end]) > 0x7E)) {
            ++end;
        }
        if (end >= m_buffer.size()) {
            if (m_buffer.size() > LONGEST_SEQUENCE) {
                m_buffer.clear();
            }
            return false;
        }
        const std::string parameters = m_buffer.substr(2, end - 2);
        const char final = m_buffer[end];
        m_buffer.erase(0, end + 1);
        parseControlSequence(parameters, final, nowMs);
        return true;
    }
    // Esc O with one more byte is how keypads and function keys report in application mode: M is
    // the keypad's Enter, k its plus and m its minus.
    if (second == 'O') {
        if (m_buffer.size() < 3) {
            return false;
        }
        const char final = m_buffer[2];
        m_buffer.erase(0, 3);
        const Key key = final == 'M'   ? Key::ENTER
                        : final == 'k' ? Key::PLUS
                        : final == 'm' ? Key::MINUS
                                       : keyOfFinal(final);
        reportWithoutRelease(key, false, nowMs);
        return true;
    }
    // Esc before a byte is Alt with the key that typed it.
    m_buffer.erase(0, 2);
    parseByte(static_cast<unsigned char>(second), nowMs, true);
    return true;
}

void TerminalInput::parseControlSequence(const std::string& parameters, char final, long long nowMs) {
    // A leading '<' marks a mouse report, a leading '?' an answer to a query; what remains is
    // focus or a key.
    if (!parameters.empty() && parameters[0] == '<') {
        parseMouse(parameters.substr(1), final);
    } else if (!parameters.empty() && parameters[0] == '?') {
        // The protocol's answer to its query; the device's attributes say nothing needed here.
        if (final == 'u' && !m_protocol) {
            // From here on report trusts the event types it is given, and no longer times the keys
            // itself.
            m_protocol = true;
            m_protocolAnswerNew = true;
        }
    } else if (parameters.empty() && (final == 'I' || final == 'O')) {
        m_focused = final == 'I';
        if (!m_focused) {
            // Keys that come up while the terminal is not focused are not reported.
            releaseEverything();
        }
        push(WindowEvent::Type::FOCUS_CHANGED);
    } else {
        parseKeyboardReport(parameters, final, nowMs);
    }
}

// The parameters are code ; modifiers : event type. "97;5:3" ending in u is the A key with Ctrl,
// released; left out, both later values are 1, meaning no modifiers and a press.
void TerminalInput::parseKeyboardReport(const std::string& parameters, char final, long long nowMs) {
    const std::vector<std::vector<int>> fields = fieldsOf(parameters);
    KeyReport key;
    key.modifiers = fieldAt(fields, 1, 0, 1);
    key.eventType = fieldAt(fields, 1, 1, 1);
    const int code = fieldAt(fields, 0, 0, 0);
    if (final == 'u') {
        // Not used further: under the protocol, Shift comes as a key of its own, and otherwise
        // report reads it from the modifiers.
        bool shifted = false;
        key.key = keyOfCharacter(code, shifted);
        // Ctrl+C ends the program, as closing a window does.
        if (code == 'c' && (key.modifiers - 1) == CONTROL_BIT && key.eventType == 1) {
            push(WindowEvent::Type::CLOSE_REQUESTED);
            return;
        }
    } else if (final == '~') {
        key.key = keyOfCode(TILDE_KEYS, sizeof TILDE_KEYS / sizeof TILDE_KEYS[0], code);
    } else {
        key.key = keyOfFinal(final);
    }
    report(key, nowMs);
}

// The parameters are button code ; column ; row, counted from 1. "0;10;5" ending in M is the left
// button pressed at column 9, row 4, counted from 0.
void TerminalInput::parseMouse(const std::string& parameters, char final) {
    const std::vector<std::vector<int>> fields = fieldsOf(parameters);
    if (fields.size() < 3 || (final != 'M' && final != 'm')) {
        return;
    }
    const int code = fieldAt(fields, 0, 0, 0);
    m_pointerColumn = fieldAt(fields, 1, 0, 1) - 1;
    m_pointerRow = fieldAt(fields, 2, 0, 1) - 1;
    WindowEvent event;
    event.x = m_pointerColumn;
    event.y = m_pointerRow;
    const bool motion = (code & 32) != 0;
    const bool wheel = (code & 64) != 0;
    // Motion is settled before the buttons, as a drag carries a button number too and would
    // otherwise count as another press.
    if (motion) {
        event.type = WindowEvent::Type::POINTER_MOVED;
        m_events.push_back(event);
        return;
    }
    if (wheel) {
        return;
    }
    // The low two bits number the button; 3 means none and has no place in the array below.
    const int button = code & 3;
    if (button == 3) {
        return;
    }
    // Reports number the buttons left, middle, right.
    const MouseButton buttons[3] = {MouseButton::LEFT, MouseButton::MIDDLE, MouseButton::RIGHT};
    // M is a press and m a release. A release only clears the held state; no event is queued for
    // it.
    m_buttons[static_cast<std::size_t>(button)] = final == 'M';
    if (final == 'M') {
        event.type = WindowEvent::Type::BUTTON_PRESSED;
        event.button = buttons[button];
        m_events.push_back(event);
    }
}

void TerminalInput::parseByte(unsigned char byte, long long nowMs, bool withAlt) {
    // Ctrl+C as a plain byte. It must be tested before the control letters below, as must Enter,
    // Tab and Backspace: byte 9 would otherwise be Ctrl+I.
    if (byte == 3) {
        push(WindowEvent::Type::CLOSE_REQUESTED);
        return;
    }
    if (byte == '\r' || byte == '\n') {
        reportWithoutRelease(Key::ENTER, withAlt, nowMs);
        return;
    }
    if (byte == '\t') {
        reportWithoutRelease(Key::TAB, withAlt, nowMs);
        return;
    }
    if (byte == 8 || byte == 127) {
        reportWithoutRelease(Key::BACKSPACE, withAlt, nowMs);
        return;
    }
    // Reached for the second of two Escs, since parseOne sends a leading one to parseEscape.
    if (byte == ESC) {
        reportWithoutRelease(Key::ESCAPE, withAlt, nowMs);
        return;
    }
    if (byte >= 1 && byte <= 26) {
        // Control with a letter types the letter's place in the alphabet.
        reportWithoutRelease(Key::LEFT_CONTROL, withAlt, nowMs);
        // Byte 1 is Ctrl+A and byte 26 Ctrl+Z.
        reportWithoutRelease(static_cast<Key>(static_cast<int>(Key::A) + byte - 1), withAlt, nowMs);
        return;
    }
    bool shifted = false;
    const Key key = keyOfCharacter(byte, shifted);
    // A plain byte cannot tell of Shift, so it is inferred from the character and queued ahead of
    // its key: 'A' gives Shift, then A.
    if (shifted) {
        reportWithoutRelease(Key::LEFT_SHIFT, withAlt, nowMs);
    }
    // A byte without a key, such as one of a multibyte character, is UNDEFINED here and gets
    // dropped.
    reportWithoutRelease(key, withAlt, nowMs);
}

void TerminalInput::report(const KeyReport& key, long long nowMs) {
    const int modifiers = key.modifiers - 1;
    const bool withAlt = (modifiers & ALT_BIT) != 0;
    if (!m_protocol) {
        // A terminal without releases tells the modifiers held with a key only.
        if ((modifiers & SHIFT_BIT) != 0) {
            reportWithoutRelease(Key::LEFT_SHIFT, withAlt, nowMs);
        }
        if ((modifiers & CONTROL_BIT) != 0) {
            reportWithoutRelease(Key::LEFT_CONTROL, withAlt, nowMs);
        }
        reportWithoutRelease(key.key, withAlt, nowMs);
        return;
    }
    if (!isKeyIndex(key.key, m_keys.size())) {
        return;
    }
    KeyState& state = m_keys[static_cast<std::size_t>(key.key)];
    // Event type 1 is a press, 2 a repeat and 3 a release. A repeat of a key not known to be down
    // counts as its press.
    if (key.eventType == 3) {
        if (state.down) {
            release(key.key, withAlt);
        }
    } else if (!state.down || (key.eventType == 2 && m_keyRepeat)) {
        // Keeps advance from timing out a key whose release will be reported.
        state.timed = false;
        press(key.key, withAlt);
    }
}

void TerminalInput::reportWithoutRelease(Key key, bool withAlt, long long nowMs) {
    if (!isKeyIndex(key, m_keys.size())) {
        return;
    }
    KeyState& state = m_keys[static_cast<std::size_t>(key)];
    // Auto-repeat comes faster than this; a byte later than that is the key pressed again.
    if (state.down && state.timed && nowMs - state.lastSeen > REPEAT_INTERVAL_MS) {
        release(key, withAlt);
    }
    // Read after the release above, so that a key pressed again counts as new and not as a repeat.
    const bool repeated = state.down;
    // Renewed even when the repeat itself is not passed on, as this is what keeps the key held.
    state.lastSeen = nowMs;
    state.timed = true;
    if (!repeated || m_keyRepeat) {
        press(key, withAlt);
    }
}

// The caller must have checked the key with isKeyIndex. The held state changes at once, so
// isKeyDown can run ahead of events not yet polled.
void TerminalInput::press(Key key, bool withAlt) {
    m_keys[static_cast<std::size_t>(key)].down = true;
    WindowEvent event;
    event.type = WindowEvent::Type::KEY_PRESSED;
    event.key = key;
    event.withAlt = withAlt;
    m_events.push_back(event);
}

void TerminalInput::release(Key key, bool withAlt) {
    m_keys[static_cast<std::size_t>(key)].down = false;
    WindowEvent event;
    event.type = WindowEvent::Type::KEY_RELEASED;
    event.key = key;
    event.withAlt = withAlt;
    m_events.push_back(event);
}

void TerminalInput::push(WindowEvent::Type type) {
    WindowEvent event;
    event.type = type;
    m_events.push_back(event);
}

void TerminalInput::releaseEverything() {
    // No release events are queued; the FOCUS_CHANGED event that follows is the sign that held
    // keys and buttons are up.
    for (KeyState& state : m_keys) {
        state.down = false;
    }
    m_buttons.fill(false);
}

} // namespace zn
