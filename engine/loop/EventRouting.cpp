#include "world/EventRouting.h"

#include "zn/GameManager.h"
#include "zn/InputManager.h"
#include "zn/WorldManager.h"

namespace zn {

// Each manager's acceptsEventType() decides, so that the routing and the managers' own answers cannot drift
// apart.
Manager& managerFor(const std::string& type) {
    GameManager& game = GameManager::instance();
    if (game.acceptsEventType(type)) {
        return game;
    }
    InputManager& input = InputManager::instance();
    if (input.acceptsEventType(type)) {
        return input;
    }
    return WorldManager::instance();
}

} // namespace zn
