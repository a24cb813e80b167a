/*
 * Finds the creature by one walk over the world's objects, comparing their type strings.
 */
#include "CreatureInPlay.h"

#include "creatures/Player.h"

#include <zn/WorldManager.h>

Player* creatureInPlay() {
    Player* creature = nullptr;
    const zn::ObjectList& everything = zn::WorldManager::instance().objects();
    for (int i = 0; i < everything.size(); ++i) {
        zn::Object* object = everything.at(i);
        // This ends the walk even after a Player was found, since both can be in the world
        // together.
        if (object->getType() == "GameOver") {
            return nullptr;
        }
        if (object->getType() == "Player") {
            creature = static_cast<Player*>(object);
        }
    }
    return creature;
}
