#include "FullArena.h"

#include "arena/Wall.h"
#include "creatures/Sparkit.h"
#include "enemies/Snareball.h"
#include "replays/CalendarSecond.h"
#include "resources/Resources.h"

#include <zn/GameManager.h>
#include <zn/LogManager.h>
#include <zn/WorldManager.h>

namespace {

// Fills the arena with the creature, the walls and Snareballs spread over it, already inside and passable.
void populateArena(int objects) {
    zn::WorldManager& world = zn::WorldManager::instance();
    Sparkit* creature = new Sparkit;
    world.followObject(creature);
    for (const char* side : {"top", "bottom", "left", "right"}) {
        new Wall(side);
    }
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
