#pragma once

#include "Event.h"

#include <string>

namespace zn {

/// The type name of typed-text events.
const char* const TEXT_EVENT = "zn::text";

/// A character the player typed, as the keyboard's layout makes it: Shift, Caps Lock and AltGr applied, and a
/// dead key's accent joined to the letter after it where the platform composes them ("é" from ´ then e). It
/// comes beside the key's own keyboard events, which still say which key went down: a game that spells a
/// name listens to these, one that moves on arrows to those. Never a control character: Enter, Tab,
/// Backspace and Escape are keys only. Sent by the input manager to the objects registered for "zn::text".
class EventText : public Event {
public:
    /// A text event of the character `codePoint`, a Unicode scalar value.
    explicit EventText(char32_t codePoint) : m_codePoint(codePoint) { setType(TEXT_EVENT); }

    /// The character, as a Unicode code point.
    char32_t getCodePoint() const { return m_codePoint; }
    /// The character as UTF-8 text, one to four bytes, ready to be added to a string.
    std::string getText() const;

private:
    char32_t m_codePoint;
};

/// Whether the code point is sent as typed text: a Unicode scalar value that is no control character (U+0000
/// to U+001F, U+007F to U+009F) and none of the private-use characters that some systems give for
/// function and arrow keys (U+F700 to U+F8FF).
bool isTypedCharacter(char32_t codePoint);

} // namespace zn
