#pragma once

#include "GameFixture.h"

#include "hud/CooldownDisplay.h"
#include "hud/HealthDisplay.h"
#include "hud/Points.h"

#include <zn/EventCollision.h>

// A creature with the displays play gives it, but no enemies, no spawners and no walls.
template <class Creature> class CreatureFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        new HealthDisplay;
        creature = new Creature;
        new CooldownDisplay(creature->getAttack1Name(), zn::ViewLocation::BOTTOM_LEFT);
        new CooldownDisplay(creature->getAttack2Name(), zn::ViewLocation::BOTTOM_RIGHT);
        new Points;
    }

    float x() const { return creature->getPosition().getX(); }
    float y() const { return creature->getPosition().getY(); }

    // The object touches the creature, as when the world moves it into the creature.
    void touchedBy(zn::Object* other) {
        const zn::EventCollision collision(other, creature, other->getPosition());
        other->handleEvent(&collision);
        creature->handleEvent(&collision);
    }

    // Turns the creature with one held frame of the key, lets friction stop it, and puts it back at (x, y).
    void face(zn::Key key, float atX = 120.0f, float atY = 36.0f) {
        holdDown(key);
        frame();
        letGo(key);
        frames(4);
        creature->setPosition(zn::Vector(atX, atY));
    }

    Creature* creature = nullptr;
};
