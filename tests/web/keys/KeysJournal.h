#pragma once

#include <zn/Object.h>

#include <string>

/// Hears the whole keyboard, typed text and the wheel, and writes each event as a line of the page's
/// `window.heard` list for the page's tests to read: "press KEYPAD_7 Keypad 7", "release ...", "text é",
/// "wheel ROWS COLUMNS X Y" (the pointer's cell), and "held NAME" once while a key is held (it comes every
/// frame).
class KeysJournal : public zn::Object {
public:
    KeysJournal();
    int handleEvent(const zn::Event* event) override;

private:
    std::string m_lastLine;
};
