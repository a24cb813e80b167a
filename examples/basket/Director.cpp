#include "Director.h"

#include "BasketReplay.h"

#include "Letter.h"

#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <cstdlib>

namespace {

// A new letter every second and a half.
const int DROP_INTERVAL = 45;
const int COLUMNS = 80;

} // namespace

Director::Director(const zn::Object* basket) : m_basket(basket) {
    setType("Director");
    // Nothing to draw and nothing to collide with: it only listens.
    setSolidity(zn::Solidity::INTANGIBLE);
    subscribe(zn::STEP_EVENT);
    subscribe(zn::KEYBOARD_EVENT);
    // A view object can show a label alone, in the middle of the screen.
    m_hint = new zn::ViewObject;
    m_hint->setLabel("Press Space to start");
    m_hint->setShowValue(false);
    m_hint->setLocation(zn::ViewLocation::CENTER_CENTER);
}

int Director::handleEvent(const zn::Event* event) {
    if (event->getType() == zn::STEP_EVENT) {
        if (m_hint == nullptr) {
            drop();
        }
        return 1;
    }
    if (event->getType() == zn::KEYBOARD_EVENT) {
        const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
        if (keyboard->getAction() != zn::KeyboardAction::PRESSED) {
            return 0;
        }
        const zn::Key key = keyboard->getKey();
        if (key == zn::Key::SPACE && m_hint != nullptr) {
            start();
        } else if (key == zn::Key::ESCAPE || key == zn::Key::Q) {
            BasketReplay::gameEnds();
        }
        return 1;
    }
    return 0;
}

void Director::start() {
    // Only the world deletes objects: at its next update, once no event is being delivered.
    zn::WorldManager::instance().queueDeletion(m_hint);
    m_hint = nullptr;
}

void Director::drop() {
    if (m_steps++ % DROP_INTERVAL != 0) {
        return;
    }
    // The first letter falls straight into the basket, so a new player sees a catch at once; the others
    // fall anywhere.
    const int column =
        m_steps == 1 ? static_cast<int>(m_basket->getPosition().getX()) : std::rand() % COLUMNS;
    // The letter enters the world as it is made; the world owns it from then on.
    new Letter(static_cast<char>('A' + std::rand() % 26), column);
}

void Director::addDigestValues(zn::ObjectDigest* digest) const {
    digest->addInteger("steps", m_steps);
}
