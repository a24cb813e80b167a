#pragma once

#include <string>

namespace zn {

class Manager;

/// The manager that sends events of the type, which an object registers its interest with: the game manager
/// its steps, the input manager the keyboard, mouse and focus, the world manager every other type. The world
/// declares it and the loop, which knows every manager, defines it (loop/EventRouting.cpp).
Manager& managerFor(const std::string& type);

} // namespace zn
