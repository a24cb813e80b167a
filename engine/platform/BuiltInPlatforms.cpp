#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

// The build defines ZENTHO_WITH_<NAME> for each platform folder it compiles (ZENTHO_PLATFORMS).
#ifdef ZENTHO_WITH_DESKTOP
#include "platform/desktop/DesktopPlatform.h"
#endif
#ifdef ZENTHO_WITH_WEB
#include "platform/web/WebPlatform.h"
#endif
#ifdef ZENTHO_WITH_TERMINAL
#include "platform/terminal/TerminalPlatform.h"
#endif

namespace zn {

namespace {

template <class Made> std::unique_ptr<Platform> make() {
    return std::make_unique<Made>();
}

struct BuiltIn {
    const char* name;
    std::unique_ptr<Platform> (*make)();
    /// Whether it shows the game to a player, and so can be the default.
    bool showsGame;
};

// In the order the default is chosen in: the first that shows a window. Headless is always there, for
// checking recorded games and for GameManager::startHeadless().
const BuiltIn BUILT_IN[] = {
#ifdef ZENTHO_WITH_DESKTOP
    {"desktop", make<DesktopPlatform>, true},
#endif
#ifdef ZENTHO_WITH_WEB
    {"web", make<WebPlatform>, true},
#endif
#ifdef ZENTHO_WITH_TERMINAL
    {"terminal", make<TerminalPlatform>, true},
#endif
    {"headless", make<HeadlessPlatform>, false},
};

} // namespace

std::vector<std::string> builtInPlatforms() {
    std::vector<std::string> names;
    for (const BuiltIn& builtIn : BUILT_IN) {
        names.emplace_back(builtIn.name);
    }
    return names;
}

std::string builtInPlatformList() {
    std::string list;
    for (const BuiltIn& builtIn : BUILT_IN) {
        list += std::string(list.empty() ? "" : ", ") + builtIn.name;
    }
    return list;
}

std::string defaultBuiltInPlatform() {
    for (const BuiltIn& builtIn : BUILT_IN) {
        if (builtIn.showsGame) {
            return builtIn.name;
        }
    }
    return "";
}

std::unique_ptr<Platform> makeBuiltInPlatform(const std::string& name) {
    for (const BuiltIn& builtIn : BUILT_IN) {
        if (name == builtIn.name) {
            return builtIn.make();
        }
    }
    return nullptr;
}

} // namespace zn
