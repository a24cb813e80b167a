/*
 * Keeps the one Platform in use, made on first request and replaced only when the other kind is
 * asked for.
 */
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zn {

namespace {

struct PlatformInUse {
    std::unique_ptr<Platform> platform;
    bool headless = false;
};

PlatformInUse& inUse() {
    static PlatformInUse holder;
    return holder;
}

} // namespace

Platform& platformInUse() {
    PlatformInUse& holder = inUse();
    if (!holder.platform) {
        holder.platform = makeDefaultPlatform();
        holder.headless = false;
    }
    return *holder.platform;
}

void useDefaultPlatform() {
    PlatformInUse& holder = inUse();
    // Replacing the platform destroys the old one, so references from platformInUse() end here; a
    // default platform already in use stays, with its references valid.
    if (!holder.platform || holder.headless) {
        holder.platform = makeDefaultPlatform();
        holder.headless = false;
    }
}

void useHeadlessPlatform() {
    PlatformInUse& holder = inUse();
    if (!holder.platform || !holder.headless) {
        holder.platform = std::make_unique<HeadlessPlatform>();
        holder.headless = true;
    }
}

} // namespace zn
