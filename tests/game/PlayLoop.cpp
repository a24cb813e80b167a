/*
 * Drives the game one whole loop frame at a time and turns the world into text that can be
 * compared. Keys go out first, then the game manager runs the frame, so objects have met the input
 * before that frame's update. Starting play is a chain of such frames, one key each. The text side
 * walks the world's live object list in order and writes one line per object. Pause, mute and kept
 * state live in singletons that outlast a test, so the teardown puts them back.
 */
#include "PlayLoop.h"

#include "creatures/Player.h"
#include "kept/KeptState.h"
#include "pages/ArcadeKeys.h"
#include "pages/GameStart.h"

#include <zn/GameManager.h>
#include <zn/ResourceManager.h>
#include <zn/Sprite.h>
#include <zn/ViewObject.h>
#include <zn/WorldManager.h>

#include <algorithm>
#include <sstream>

void PlayLoop::TearDown() {
    GameFixture::TearDown();
    // A frame of the empty world ends any pause, so that the next test's events reach every object; and the
    // next test starts heard, keeping nothing.
    zn::GameManager::instance().setPaused(false);
    // The pause flag has to be cleared before this frame; the other way round, the frame would
    // still run as a paused one.
    zn::GameManager::instance().runFrame();
    zn::ResourceManager::instance().setMuted(false);
    KeptState::instance().keepIn("");
}

void PlayLoop::loopFrame(const std::vector<zn::Key>& pressed, const std::vector<zn::Key>& held) {
    for (zn::Key key : pressed) {
        sendKey(key, zn::KeyboardAction::PRESSED);
    }
    // A separate loop, so that with two new keys both PRESSED events arrive before the first HELD.
    // For loopFrame({C}) the order is C pressed, C held, then the frame.
    for (zn::Key key : pressed) {
        sendKey(key, zn::KeyboardAction::HELD);
    }
    for (zn::Key key : held) {
        sendKey(key, zn::KeyboardAction::HELD);
    }
    zn::GameManager::instance().runFrame();
}

void PlayLoop::startPlaying(zn::Key creature) {
    new GameStart;
    new ArcadeKeys;
    // Each key gets a frame of its own, since the page that the next key is meant for depends on
    // what the previous key did.
    loopFrame({zn::Key::C});
    loopFrame({creature});
    loopFrame({zn::Key::P});
}

namespace {

std::string text(const zn::Vector& v) {
    std::ostringstream out;
    out << "(" << v.getX() << ", " << v.getY() << ")";
    return out.str();
}

// Writes the common state first and then the parts that depend on the object's real class, found
// by the casts below. Enums are written as their numbers, and an object without a sprite shows
// "-".
void describeObject(std::ostream& out, const zn::Object* object) {
    const zn::Animation& animation = object->getAnimation();
    const zn::Sprite* sprite = animation.getSprite();
    out << object->getType() << " at " << text(object->getPosition()) << " going "
        << text(object->getVelocity()) << " altitude " << object->getAltitude() << " solidity "
        << static_cast<int>(object->getSolidity()) << " box " << text(object->getBox().getCorner()) << " "
        << object->getBox().getWidth() << "x" << object->getBox().getHeight() << " sprite "
        << (sprite != nullptr ? sprite->getLabel() : "-") << " frame " << animation.getIndex() << "/"
        << animation.getSlowdownCount() << " colour " << static_cast<int>(animation.getColorOverride());
    if (const auto* view = dynamic_cast<const zn::ViewObject*>(object)) {
        out << " shows \"" << view->composeText() << "\" at " << static_cast<int>(view->getLocation());
    }
    if (const auto* creature = dynamic_cast<const Player*>(object)) {
        out << " health " << creature->getHealth() << " cooldowns " << creature->getAttack1Cooldown() << " "
            << creature->getAttack2Cooldown() << " " << creature->getDodgeCooldown() << " facing "
            << static_cast<int>(creature->getFacing()) << " stunned " << creature->isStunned() << " flashing "
            << creature->isFlashing();
    }
}

} // namespace

std::string describeWorld(const std::vector<std::string>& typesLeftOut) {
    std::ostringstream out;
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        const zn::Object* object = everything.at(i);
        if (std::find(typesLeftOut.begin(), typesLeftOut.end(), object->getType()) == typesLeftOut.end()) {
            describeObject(out, object);
            out << "\n";
        }
    }
    return out.str();
}
