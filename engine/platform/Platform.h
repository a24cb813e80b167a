#pragma once

#include "zn/Platform.h"

#include <memory>
#include <string>

namespace zn {

/// The platform the managers use: the one chosen (usePlatform(), useBuiltInPlatform()) or, until one is,
/// the build's default, made on first use.
Platform& platformInUse();
/// From now on the managers use the platform chosen, or the build's default when none was; nothing changes
/// if they already do. 0, or -1 (a line in the log) when none was chosen and the build has no platform
/// that shows a window.
int useDefaultPlatform();
/// From now on the managers use the headless platform; nothing changes if they already do.
void useHeadlessPlatform();
/// Keeps the platform in use until releasePlatform(): the game manager holds it from its start to its stop,
/// and no other can be chosen meanwhile.
void holdPlatform();
/// Lets a platform be chosen again.
void releasePlatform();
/// The names of builtInPlatforms() in a line: "desktop, headless".
std::string builtInPlatformList();
/// The name of the build's default platform: the first of builtInPlatforms() that shows the game to a
/// player; "" when the build has only the headless one.
std::string defaultBuiltInPlatform();
/// The built-in platform named `name`, made anew; null when the build has none of that name.
std::unique_ptr<Platform> makeBuiltInPlatform(const std::string& name);

} // namespace zn
