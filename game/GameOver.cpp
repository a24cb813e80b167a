#include "GameOver.h"

#include "GameStart.h"
#include "Replays.h"
#include "SoundEffects.h"

#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/GameManager.h>
#include <zn/WorldManager.h>

namespace {

// The types of everything a game builds that the sweep removes. Attack objects are left to end by themselves.
const char* const SWEPT_TYPES[] = {"ViewObject", "Obstacle", "Player", "Enemy", "Spawner", "Wall", "Points"};

bool isSwept(const zn::Object* object) {
    for (const char* type : SWEPT_TYPES) {
        if (object->getType() == type) {
            return true;
        }
    }
    return false;
}

} // namespace

GameOver::GameOver() {
    setSprite("gameover");
    setType("GameOver");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    subscribe(zn::KEYBOARD_EVENT);
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList everything = world.allObjects();
    for (int i = 0; i < everything.size(); ++i) {
        zn::Object* object = everything.at(i);
        if (object->getType() == "Points") {
            // The final score: it stands at the top centre and stops counting, neither time points nor
            // points from enemies that still break on attacks or rocks left in the field.
            zn::ViewObject* score = static_cast<zn::ViewObject*>(object);
            score->setLocation(zn::ViewLocation::TOP_CENTER);
            score->unsubscribe(zn::STEP_EVENT);
            score->unsubscribe(zn::VIEW_EVENT);
        } else if (object->getType() == "ViewObject") {
            world.queueDeletion(object);
        }
    }
    playSoundEffect("gameover");
    Replays::instance().gameOver();
}

GameOver::~GameOver() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList everything = world.allObjects();
    for (int i = 0; i < everything.size(); ++i) {
        if (isSwept(everything.at(i))) {
            world.queueDeletion(everything.at(i));
        }
    }
    // When the program ends, the world deletes everything, this screen included; a title page made now
    // would outlive the world and start its music during shutdown.
    if (!zn::GameManager::instance().stopRequested()) {
        new GameStart;
    }
}

int GameOver::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return 0;
    }
    const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
    if (keyboard->getAction() == zn::KeyboardAction::PRESSED && keyboard->getKey() == zn::Key::P) {
        zn::WorldManager::instance().queueDeletion(this);
    }
    return 1;
}

int GameOver::draw() {
    return Object::draw();
}
