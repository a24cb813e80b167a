#pragma once

#include "zn/WindowEvent.h"

#include <array>
#include <deque>
#include <string>

namespace zn {

/// The bytes a terminal sends, read as the events of a window: keys pressed and released, the mouse in
/// cells, the focus gained and lost, and Ctrl+C as a request to close.
///
/// Keys come one of two ways. A terminal that answers the progressive keyboard protocol's query (QUERY) is
/// asked, by PUSH_FLAGS, to report every key as an escape code with its presses, repeats and releases: keys
/// are then down exactly while they are held, and Shift and Control are keys of their own. Any other
/// terminal sends only what keys type, once and then again at its auto-repeat rate, and nothing when they
/// come up: a key then counts as down from the byte it types until HOLD_WAIT_MS after the last one, and a
/// byte that comes within REPEAT_INTERVAL_MS of the one before is its auto-repeat, a later one the key
/// pressed again. What a player loses there: a key is released HOLD_WAIT_MS late; a key held for longer
/// than that but shorter than the terminal's repeat delay (about half a second) comes up and goes down
/// again when the repeats begin; an auto-repeat slower than 17 a second is a stream of presses, and two
/// presses less than REPEAT_INTERVAL_MS apart are one; Shift and Control alone are not seen,
/// only as held with a key that is (an upper-case letter, Shift with an arrow); two keys held together
/// repeat only the last one pressed, so the first counts as released; Alt comes only with a key.
///
/// A lone Esc and the start of an escape sequence begin with the same byte: an Esc that nothing follows
/// within ESCAPE_WAIT_MS is the Esc key. A terminal writes a sequence whole, so the wait only delays the Esc
/// key itself, by less than two frames.
///
/// Mouse events carry their cell (column, row from the top-left, from 0) in x and y.
class TerminalInput {
public:
    /// How long a lone Esc waits for the rest of a sequence, in milliseconds.
    static constexpr long long ESCAPE_WAIT_MS = 50;
    /// How long a key of a terminal without release reports stays down after the last byte it typed: more
    /// than twice the gap of an auto-repeat of 17 a second, so that a repeat a frame late still holds it.
    static constexpr long long HOLD_WAIT_MS = 150;
    /// The longest gap between a key's bytes that is its auto-repeat: X's default repeat is 25 a second
    /// (40 ms), desktops' 25 to 33.
    static constexpr long long REPEAT_INTERVAL_MS = 60;
    /// Asks whether the terminal has the keyboard protocol (its answer is "CSI ? flags u"), followed by a
    /// request for the device's attributes, which every terminal answers.
    static const char* const QUERY;
    /// Pushes the protocol's flags that report every key as an escape code, with its event type.
    static const char* const PUSH_FLAGS;
    /// Pops the flags that PUSH_FLAGS pushed.
    static const char* const POP_FLAGS;

    /// Reads the bytes that arrived at `nowMs` (milliseconds on any steady clock).
    void feed(const char* bytes, std::size_t size, long long nowMs);
    /// Lets the time run to `nowMs`: a lone Esc that waited long enough is the Esc key, and keys whose
    /// auto-repeat stopped come up.
    void advance(long long nowMs);
    /// Takes the oldest event into `event`; false when none is waiting.
    bool pollEvent(WindowEvent& event);

    /// Whether the terminal answered the protocol's query. The caller then writes PUSH_FLAGS, once.
    bool hasKeyboardProtocol() const { return m_protocol; }
    /// True once, when the protocol's answer has just come.
    bool takeProtocolAnswer();
    /// Whether a held key sends repeated presses.
    void setKeyRepeat(bool on) { m_keyRepeat = on; }

    /// Whether the key is down.
    bool isKeyDown(Key key) const;
    /// Whether the mouse button is down.
    bool isButtonDown(MouseButton button) const;
    /// Whether the terminal has the keyboard focus, as its focus reports last said (it has at first).
    bool hasFocus() const { return m_focused; }
    /// The cell the pointer was last reported in.
    int pointerColumn() const { return m_pointerColumn; }
    int pointerRow() const { return m_pointerRow; }

private:
    struct KeyState {
        bool down = false;
        // Whether the key comes up by itself, HOLD_WAIT_MS after lastSeen: a key no release report will end.
        bool timed = false;
        // When the key last typed a byte, for a terminal without release reports.
        long long lastSeen = 0;
    };
    // A key's event as a sequence or byte tells it.
    struct KeyReport {
        Key key = Key::UNDEFINED;
        // The modifiers as the protocol encodes them: 1 plus shift 1, alt 2, ctrl 4.
        int modifiers = 1;
        // 1 pressed, 2 repeated, 3 released.
        int eventType = 1;
    };

    // Parses one token at the front of the buffer; false when it is incomplete.
    bool parseOne(long long nowMs);
    bool parseEscape(long long nowMs);
    // Parses the control sequence of those parameter and intermediate bytes and that final byte.
    void parseControlSequence(const std::string& parameters, char final, long long nowMs);
    void parseKeyboardReport(const std::string& parameters, char final, long long nowMs);
    void parseMouse(const std::string& parameters, char final);
    void parseByte(unsigned char byte, long long nowMs, bool withAlt);
    void report(const KeyReport& report, long long nowMs);
    void reportWithoutRelease(Key key, bool withAlt, long long nowMs);
    void press(Key key, bool withAlt);
    void release(Key key, bool withAlt);
    void push(WindowEvent::Type type);
    void releaseEverything();

    std::string m_buffer;
    // When the first byte still in the buffer arrived.
    long long m_bufferSince = 0;
    std::deque<WindowEvent> m_events;
    std::array<KeyState, 128> m_keys{};
    std::array<bool, 3> m_buttons{};
    bool m_protocol = false;
    bool m_protocolAnswerNew = false;
    bool m_keyRepeat = false;
    bool m_focused = true;
    int m_pointerColumn = 0;
    int m_pointerRow = 0;
};

} // namespace zn
