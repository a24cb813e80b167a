#include "FullArena.h"

#include "arena/Wall.h"
#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "replays/CalendarSecond.h"
#include "resources/Resources.h"

#include <zn/EventStep.h>
#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

namespace {

// Every Snareball heads for the view's centre, so left alone they would all meet on the creature and the
// frame would measure one ever-growing pile. Turning every enemy round each SWING_STEPS steps keeps each
// within 6 cells of where it began, so the arena stays evenly full for as long as a benchmark runs.
const int SWING_STEPS = 30;

class EnemySwing : public zn::Object {
public:
    EnemySwing() {
        setType("EnemySwing");
        setSolidity(zn::Solidity::INTANGIBLE);
        subscribe(zn::STEP_EVENT);
    }

    int handleEvent(const zn::Event* event) override {
        if (event->getType() != zn::STEP_EVENT || ++m_steps % SWING_STEPS != 0) {
            return 0;
        }
        const zn::ObjectList& everything = zn::WorldManager::instance().objects();
        for (int i = 0; i < everything.size(); ++i) {
            zn::Object* object = everything.at(i);
            if (object->getType() == "Enemy") {
                zn::Vector turned = object->getVelocity();
                turned.scale(-1.0f);
                object->setVelocity(turned);
            }
        }
        return 1;
    }

private:
    int m_steps = 0;
};

// Fills the arena with the creature, the walls and Snareballs spread over it, already inside and passable.
// The balls stand on 220 spots across the arena, some 22 to a spot, so that each meets about as many others
// as it would in an even crowd while every spot's cells are drawn over each other.
void populateArena(int objects) {
    zn::WorldManager& world = zn::WorldManager::instance();
    Sparkit* creature = new Sparkit;
    world.followObject(creature);
    for (const char* side : {"top", "bottom", "left", "right"}) {
        new Wall(side);
    }
    new EnemySwing;
    int made = world.objects().size();
    for (int i = 0; made < objects; ++i, ++made) {
        Snareball* ball = new Snareball(10 + (i * 7) % 220, 9 + (i * 13) % 55);
        ball->step();
    }
}

} // namespace

int prepareFullArena(int objects) {
    if (zn::GameManager::instance().start() != 0) {
        return -1;
    }
    zn::LogManager::instance().stop();
    zn::WorldManager::instance().setBoundary(zn::Box(zn::Vector(0.0f, 0.0f), 240.0f, 72.0f));
    loadResources();
    fixCalendarSecond(1700000000);
    populateArena(objects);
    return 0;
}
