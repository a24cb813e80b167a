#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "zn/LogManager.h"

#include <string>
#include <utility>

namespace zn {

namespace {

struct PlatformInUse {
    /// The platform the managers use; made on first use.
    std::unique_ptr<Platform> active;
    /// Whether it is the headless platform that useHeadlessPlatform() put in place.
    bool headless = false;
    /// Whether it is the one the game chose (usePlatform()), rather than the build's default.
    bool chosen = false;
    /// The platform the game chose, set aside while the headless one is in use.
    std::unique_ptr<Platform> setAside;
    /// Whether the game manager holds the platform in use.
    bool held = false;
};

PlatformInUse& inUse() {
    static PlatformInUse holder;
    return holder;
}

// Puts the build's default platform in use, made anew; -1 when the build has none.
int takeBuiltInDefault(PlatformInUse& holder) {
    const std::string name = defaultBuiltInPlatform();
    if (name.empty()) {
        return -1;
    }
    holder.active = makeBuiltInPlatform(name);
    holder.headless = false;
    holder.chosen = false;
    return 0;
}

int refuseWhileHeld(const PlatformInUse& holder) {
    if (!holder.held) {
        return 0;
    }
    LogManager::instance().write(
        "Cannot change the platform: the game manager has started on one already.\n");
    return -1;
}

} // namespace

Platform& platformInUse() {
    PlatformInUse& holder = inUse();
    if (!holder.active) {
        if (takeBuiltInDefault(holder) != 0) {
            // A build without a window still has a platform to answer every question.
            holder.active = std::make_unique<HeadlessPlatform>();
            holder.headless = true;
        }
    }
    return *holder.active;
}

int useDefaultPlatform() {
    PlatformInUse& holder = inUse();
    if (holder.active && !holder.headless) {
        return 0;
    }
    if (holder.setAside) {
        holder.active = std::move(holder.setAside);
        holder.headless = false;
        holder.chosen = true;
        return 0;
    }
    return takeBuiltInDefault(holder);
}

void useHeadlessPlatform() {
    PlatformInUse& holder = inUse();
    if (holder.active && holder.headless) {
        return;
    }
    if (holder.chosen) {
        holder.setAside = std::move(holder.active);
    }
    holder.active = std::make_unique<HeadlessPlatform>();
    holder.headless = true;
    holder.chosen = false;
}

void holdPlatform() {
    inUse().held = true;
}

void releasePlatform() {
    inUse().held = false;
}

int usePlatform(std::unique_ptr<Platform> platform) {
    PlatformInUse& holder = inUse();
    if (refuseWhileHeld(holder) != 0) {
        return -1;
    }
    if (!platform) {
        LogManager::instance().write("Cannot use a platform that is not there (a null pointer).\n");
        return -1;
    }
    holder.active = std::move(platform);
    holder.setAside.reset();
    holder.headless = false;
    holder.chosen = true;
    return 0;
}

int useBuiltInPlatform(const std::string& name) {
    if (refuseWhileHeld(inUse()) != 0) {
        return -1;
    }
    std::unique_ptr<Platform> made = makeBuiltInPlatform(name);
    if (!made) {
        LogManager::instance().write("Cannot use the platform \"%s\": this build of the engine has %s.\n",
                                     name.c_str(), builtInPlatformList().c_str());
        return -1;
    }
    return usePlatform(std::move(made));
}

} // namespace zn
