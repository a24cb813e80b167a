/*
 * Turns each event it hears into one line of text and passes it to JavaScript, which appends it to
 * a list on the page. lineOf() takes whatever is neither text nor wheel for a keyboard event, so
 * another subscription needs its own branch there.
 */
#include "KeysJournal.h"

#include <zn/EventKeyboard.h>
#include <zn/EventText.h>
#include <zn/EventWheel.h>
#include <zn/InputManager.h>

#include <emscripten/emscripten.h>

#include <cmath>
#include <string>

namespace {

// UTF8ToString copies the text into a JavaScript string, so the pointer need only last for the
// call.
EM_JS(void, zn_keys_journal_add, (const char* line),
      { (window.heard = window.heard || []).push(UTF8ToString(line)); });

void addToJournal(const std::string& line) {
    zn_keys_journal_add(line.c_str());
}

// %g drops trailing zeros: 3.0f gives "3" and 0.5f gives "0.5".
std::string number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string lineOf(const zn::Event* event) {
    if (event->getType() == zn::TEXT_EVENT) {
        return "text " + static_cast<const zn::EventText*>(event)->getText();
    }
    if (event->getType() == zn::WHEEL_EVENT) {
        const auto* wheel = static_cast<const zn::EventWheel*>(event);
        return "wheel " + number(wheel->getRows()) + " " + number(wheel->getColumns()) + " " +
               number(std::floor(wheel->getPosition().getX())) + " " +
               number(std::floor(wheel->getPosition().getY()));
    }
    const auto* keyboard = static_cast<const zn::EventKeyboard*>(event);
    // The action's numeric value is the index, so the words must keep the enumeration's order.
    const char* const actions[] = {"press ", "release ", "held "};
    return actions[static_cast<int>(keyboard->getAction())] + std::string(zn::keyName(keyboard->getKey())) +
           " " + zn::keyLabel(keyboard->getKey());
}

} // namespace

KeysJournal::KeysJournal() {
    subscribe(zn::KEYBOARD_EVENT);
    subscribe(zn::TEXT_EVENT);
    subscribe(zn::WHEEL_EVENT);
}

int KeysJournal::handleEvent(const zn::Event* event) {
    // Only the line just before is compared, and only "held " lines are dropped: the same text
    // typed twice gives two lines.
    const std::string line = lineOf(event);
    // A key held comes every frame: once is enough to know.
    if (line != m_lastLine || line.compare(0, 5, "held ") != 0) {
        addToJournal(line);
    }
    m_lastLine = line;
    return 1;
}
