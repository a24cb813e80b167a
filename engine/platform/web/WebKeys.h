#pragma once

#include "zn/EventMouse.h"
#include "zn/Key.h"

#include <string>

namespace zn {

/// The engine key of a browser key event's `code`, the name of the physical key ("KeyA", "ArrowLeft",
/// "Digit1", "ShiftLeft"), so that keys mean the same whatever the keyboard's layout; UNDEFINED for keys
/// the engine does not report. Only the 68 keys always reported: the keypad's Enter is ENTER.
Key keyFromDomCode(const std::string& code);
/// The engine key of a browser key event's `code` while the whole keyboard is heard: as keyFromDomCode(),
/// and the rest of the keyboard too ("Numpad7", "BracketLeft", "PageUp", "AltLeft", "IntlBackslash"); the
/// keypad's Enter is KEYPAD_ENTER.
Key wholeKeyFromDomCode(const std::string& code);
/// The engine's name of a browser mouse event's `button` (0 main, 1 auxiliary, 2 secondary); UNDEFINED for
/// any other.
MouseButton buttonFromDom(int button);

} // namespace zn
