// The checker built for another processor has no window, no sound and no SFML: the headless platform is its
// only one, so the engine's default platform is the headless one too.
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zn {

std::unique_ptr<Platform> makeDefaultPlatform() {
    return std::make_unique<HeadlessPlatform>();
}

} // namespace zn
