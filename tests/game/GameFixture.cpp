/*
 * Runs the game for tests without its loop or a window, and offers lookups into the world that
 * tests use to check results. SetUp prepares files, world, resources, log and calendar in that
 * order, and TearDown undoes the shared state. Keys are noted by holdDown and letGo and turn into
 * events when frame next runs. The lookups read the world's object list as it stands, so objects
 * queued for deletion are still found until an update removes them.
 */
#include "GameFixture.h"

#include "LogFile.h"
#include "creatures/Player.h"
#include "enemies/Snareball.h"
#include "replays/CalendarSecond.h"
#include "resources/Resources.h"

#include <zn/EventCollision.h>
#include <zn/EventKeyboard.h>
#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/InputManager.h>
#include <zn/Object.h>
#include <zn/Sprite.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

void GameFixture::SetUp() {
    // The links go into the current directory and must be there before loadResources reads through
    // them.
    for (const char* entry : {"sprites", "sounds"}) {
        fs::create_symlink(fs::path(ZENTHO_RUN_DIR) / entry, entry);
    }
    zn::WorldManager& world = zn::WorldManager::instance();
    world.start();
    world.setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
    world.setView(zn::Box(zn::Vector(0.0f, 0.0f), 80.0f, 24.0f));
    loadResources();
    // The log starts afresh after loading, so that tests read back only what they caused.
    startFreshLog();
    fixCalendarSecond(FIXED_SECOND);
}

void GameFixture::TearDown() {
    zn::WorldManager::instance().stop();
    // The fixed second outlives the fixture object, so it is cleared here to keep it from reaching
    // later tests.
    clearFixedCalendarSecond();
}

void sendKey(zn::Key key, zn::KeyboardAction action) {
    zn::EventKeyboard keyboard;
    keyboard.setKey(key);
    keyboard.setAction(action);
    zn::InputManager::instance().dispatch(&keyboard);
}

// The step event carries the count before it is raised, so the first frame sends 1. A key passed
// in `pressed` gets a press and no held event, because it is not added to m_down; a key from
// holdDown gets both in its first frame.
void GameFixture::frame(const std::vector<zn::Key>& pressed) {
    const zn::EventStep step(m_step++);
    zn::GameManager::instance().dispatch(&step);
    for (zn::Key key : m_pressedNext) {
        sendKey(key, zn::KeyboardAction::PRESSED);
    }
    for (zn::Key key : pressed) {
        sendKey(key, zn::KeyboardAction::PRESSED);
    }
    for (zn::Key key : m_releasedNext) {
        sendKey(key, zn::KeyboardAction::RELEASED);
    }
    for (zn::Key key : m_down) {
        sendKey(key, zn::KeyboardAction::HELD);
    }
    // Presses and releases are sent once, while m_down stays as it is and repeats its held events
    // until letGo.
    m_pressedNext.clear();
    m_releasedNext.clear();
    // Comes last, so that moves and deletions caused by this frame's events take effect within the
    // frame.
    zn::WorldManager::instance().update();
}

void GameFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void GameFixture::killCreature() {
    Player* creature = static_cast<Player*>(theOnly("Player"));
    // Leaves this function only; the calling test carries on with the failure recorded.
    ASSERT_NE(creature, nullptr);
    // Ends only if hits keep lowering the health. The balls are queued rather than deleted, so
    // they stay in the world until the next update.
    while (creature->getHealth() > 0) {
        Snareball* ball = new Snareball(100, 36);
        const zn::EventCollision collision(ball, creature, ball->getPosition());
        creature->handleEvent(&collision);
        zn::WorldManager::instance().queueDeletion(ball);
    }
}

void GameFixture::holdDown(zn::Key key) {
    m_down.push_back(key);
    m_pressedNext.push_back(key);
}

void GameFixture::letGo(zn::Key key) {
    // Removes every copy of the key, in case it was held down twice. Letting go before the next
    // frame sends a press and a release there, with no held event between.
    m_down.erase(std::remove(m_down.begin(), m_down.end(), key), m_down.end());
    m_releasedNext.push_back(key);
}

std::vector<zn::Object*> objectsOfType(const std::string& type) {
    std::vector<zn::Object*> found;
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        if (everything.at(i)->getType() == type) {
            found.push_back(everything.at(i));
        }
    }
    return found;
}

zn::Object* theOnly(const std::string& type) {
    const std::vector<zn::Object*> found = objectsOfType(type);
    if (found.size() != 1) {
        // Records the failure without ending the test, so callers must be ready for null.
        ADD_FAILURE() << found.size() << " objects of type " << type;
        return nullptr;
    }
    return found.front();
}

std::vector<std::string> worldTypes() {
    std::vector<std::string> types;
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        types.push_back(everything.at(i)->getType());
    }
    return types;
}

int shownValue(const std::string& label) {
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        // Gives null for objects that are not view objects, which are then skipped. The first one
        // with a matching label wins.
        const zn::ViewObject* view = dynamic_cast<const zn::ViewObject*>(everything.at(i));
        if (view != nullptr && view->getLabel() == label) {
            return view->getValue();
        }
    }
    return -1000;
}

std::string spriteOf(const zn::Object* object) {
    const zn::Sprite* sprite = object->getAnimation().getSprite();
    return sprite == nullptr ? std::string() : sprite->getLabel();
}
