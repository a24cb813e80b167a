#include "zn/GameManager.h"

#include "platform/Platform.h"
#include "zn/Clock.h"
#include "zn/DisplayManager.h"
#include "zn/EventStep.h"
#include "zn/InputManager.h"
#include "zn/LogManager.h"
#include "zn/Object.h"
#include "zn/TapeDeck.h"
#include "zn/WorldManager.h"

namespace zn {

namespace {

// One frame of a loop that the host calls; once the loop is asked to end, the game manager stops instead,
// as the program's entry would after run().
bool runHostedFrame() {
    GameManager& game = GameManager::instance();
    if (game.stopRequested()) {
        game.stop();
        return false;
    }
    game.runFrame();
    return true;
}

} // namespace

GameManager& GameManager::instance() {
    static GameManager manager;
    return manager;
}

GameManager::GameManager() {
    setType("GameManager");
}

bool GameManager::acceptsEventType(const std::string& type) const {
    return type == STEP_EVENT;
}

int GameManager::start() {
    if (useDefaultPlatform() != 0) {
        // The log is opened for this line alone: no manager can start without a window to show the game.
        LogManager& log = LogManager::instance();
        log.start();
        log.write(
            "Cannot open a window: this build of the engine has no platform that shows one (it has %s).\n",
            builtInPlatformList().c_str());
        return -1;
    }
    return startManagers();
}

int GameManager::startHeadless() {
    useHeadlessPlatform();
    return startManagers();
}

int GameManager::startManagers() {
    Manager* const managers[] = {&LogManager::instance(), &WorldManager::instance(),
                                 &DisplayManager::instance(), &InputManager::instance()};
    // The managers keep the platform they started on until they stop.
    holdPlatform();
    for (Manager* manager : managers) {
        if (manager->start() < 0) {
            releasePlatform();
            return -1;
        }
    }
    fitWorldToDisplay();
    return Manager::start();
}

void GameManager::fitWorldToDisplay() {
    const DisplayManager& display = DisplayManager::instance();
    const Box screen(Vector(0.0f, 0.0f), static_cast<float>(display.widthInCells()),
                     static_cast<float>(display.heightInCells()));
    WorldManager::instance().setBoundary(screen);
    WorldManager::instance().setView(screen);
}

void GameManager::stop() {
    m_stopRequested = true;
    releasePlatform();
    LogManager::instance().stop();
    WorldManager::instance().stop();
    DisplayManager::instance().stop();
    InputManager::instance().stop();
}

bool GameManager::canQuit() const {
    return platformInUse().canQuit();
}

void GameManager::run() {
    Platform& platform = platformInUse();
    if (platform.hostCallsFrames()) {
        platform.callFrames(m_frameTime, runHostedFrame);
        return;
    }
    Clock clock;
    std::int64_t adjustment = 0;
    while (!m_stopRequested) {
        clock.restart();
        runFrame();
        const std::int64_t loopTime = clock.elapsed();
        std::int64_t sleepTime = static_cast<std::int64_t>(m_frameTime) * 1000 - adjustment - loopTime;
        if (sleepTime < 0) {
            sleepTime = 0;
        }
        clock.restart();
        platform.sleep(static_cast<int>(sleepTime / 1000));
        const std::int64_t slept = clock.elapsed();
        adjustment = slept - sleepTime > 0 ? slept - sleepTime : 0;
    }
}

void GameManager::runFrame() {
    // A pause or resume asked for during a frame begins with the next one, so that every frame runs whole.
    // A tape holds only the input of frames that were not paused, so it plays back without pauses.
    m_framePaused = m_pauseWanted && !TapeDeck::instance().isPlaying();
    if (!m_framePaused) {
        sendStep();
    }
    InputManager::instance().pollInput();
    if (!m_framePaused) {
        WorldManager::instance().update();
    }
    if (platformInUse().showsPicture()) {
        drawVisibleObjects();
        DisplayManager::instance().present();
    }
}

void GameManager::sendStep() {
    const EventStep step(m_stepCount++);
    dispatch(&step);
}

void GameManager::drawVisibleObjects() {
    WorldManager& world = WorldManager::instance();
    const Box view = world.getView();
    const ObjectList& everything = world.objects();
    for (int altitude = 0; altitude <= TOP_ALTITUDE; ++altitude) {
        for (int i = 0; i < everything.size(); ++i) {
            Object* object = everything.at(i);
            if (object->getAltitude() == altitude && boxesOverlap(worldBoxOf(object), view)) {
                drawObject(object);
            }
        }
    }
}

void GameManager::drawObject(Object* object) const {
    if (!m_framePaused) {
        object->draw();
        return;
    }
    // A paused world stands still on screen too: drawing it must not move an animation on.
    const Animation animation = object->getAnimation();
    object->draw();
    object->setAnimation(animation);
}

} // namespace zn
