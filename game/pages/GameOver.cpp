#include "GameOver.h"

#include "BestScoreNotice.h"
#include "GameStart.h"
#include "PadLayouts.h"
#include "WatchersKeys.h"
#include "creatures/Attack.h"
#include "creatures/Player.h"
#include "replays/Replays.h"
#include "resources/Roster.h"
#include "resources/SoundEffects.h"

#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/EventView.h>
#include <zn/GameManager.h>
#include <zn/WorldManager.h>

namespace {

// The types of everything a game builds that the sweep removes, its giving-up among them. Molden's rock is
// part of the arena: left standing, it would block and score in the next game. Other attack objects end by
// themselves.
const char* const SWEPT_TYPES[] = {"ViewObject", "Obstacle", "Player",      "Enemy",   "Spawner",
                                   "Wall",       "Points",   "BoulderCage", "GivingUp"};

bool isSwept(const zn::Object* object) {
    for (const char* type : SWEPT_TYPES) {
        if (object->getType() == type) {
            return true;
        }
    }
    return false;
}

// The label the title page chooses the creature of this name by.
std::string characterOf(const std::string& creature) {
    const int index = rosterIndexOfName(creature);
    return index < 0 ? "" : ROSTER[index].label;
}

} // namespace

GameOver::GameOver() {
    setSprite("gameover");
    offerWatchersKeys(this);
    setType("GameOver");
    setLocation(zn::ViewLocation::CENTER_CENTER);
    subscribe(zn::KEYBOARD_EVENT);
    PadLayouts::usePages();
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList everything = world.allObjects();
    int finalScore = 0;
    for (int i = 0; i < everything.size(); ++i) {
        zn::Object* object = everything.at(i);
        if (object->getType() == "Points") {
            // The final score: it stands at the top centre and stops counting, neither time points nor
            // points from enemies that still break on attacks or rocks left in the field.
            zn::ViewObject* score = static_cast<zn::ViewObject*>(object);
            score->setLocation(zn::ViewLocation::TOP_CENTER);
            score->unsubscribe(zn::STEP_EVENT);
            score->unsubscribe(zn::VIEW_EVENT);
            finalScore = score->getValue();
        } else if (object->getType() == "ViewObject") {
            world.queueDeletion(object);
        } else if (object->getType() == "Player") {
            m_creature = static_cast<const Player*>(object)->getName();
        }
    }
    playSoundEffect("gameover");
    recordFinalScore(m_creature, finalScore);
    Replays::instance().gameOver(finalScore);
}

GameOver::~GameOver() {
    if (m_playingAgain) {
        return;
    }
    sweepField();
    // When the program ends, the world deletes everything, this screen included; a title page made now
    // would outlive the world and start its music during shutdown.
    if (!zn::GameManager::instance().stopRequested()) {
        new GameStart;
    }
}

void GameOver::sweepField() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList everything = world.allObjects();
    for (int i = 0; i < everything.size(); ++i) {
        if (isSwept(everything.at(i))) {
            world.queueDeletion(everything.at(i));
        }
    }
}

void GameOver::sweepFlyingAttacks() {
    zn::WorldManager& world = zn::WorldManager::instance();
    const zn::ObjectList everything = world.allObjects();
    for (int i = 0; i < everything.size(); ++i) {
        if (fliesOnAfterItsGame(everything.at(i))) {
            world.queueDeletion(everything.at(i));
        }
    }
}

void GameOver::playAgain() {
    // The next game starts within this frame's input, as P on the title page starts one, so that it plays
    // on exactly as the same game started from the title page would; a replay of it starts there.
    m_playingAgain = true;
    unsubscribe(zn::KEYBOARD_EVENT);
    sweepField();
    sweepFlyingAttacks();
    zn::WorldManager::instance().queueDeletion(this);
    GameStart* title = new GameStart;
    title->playWith(characterOf(m_creature));
}

int GameOver::handleEvent(const zn::Event* event) {
    if (event->getType() != zn::KEYBOARD_EVENT) {
        return 0;
    }
    const zn::EventKeyboard* keyboard = static_cast<const zn::EventKeyboard*>(event);
    if (keyboard->getAction() != zn::KeyboardAction::PRESSED) {
        return 1;
    }
    if (keyboard->getKey() == zn::Key::P) {
        zn::WorldManager::instance().queueDeletion(this);
    } else if (keyboard->getKey() == zn::Key::R && !m_creature.empty()) {
        playAgain();
    }
    return 1;
}

int GameOver::draw() {
    return Object::draw();
}
