#pragma once

#include "Manager.h"

namespace zn {

/// The target length of one iteration of the game loop.
const int FRAME_TIME_MS = 33;

/// Starts and stops the other managers and runs the game loop: once per frame it sends the step event,
/// polls input, updates the world, draws every visible object layer by layer, presents the frame and sleeps
/// for the rest of the frame, correcting each sleep by the previous one's overrun.
class GameManager : public Manager {
public:
    /// The game manager, made on first use.
    static GameManager& instance();

    /// True for "zn::step" only.
    bool acceptsEventType(const std::string& type) const override;
    /// Starts the log, world, display and input managers in that order and sizes the world's boundary and
    /// view to the display's cells. -1 at the first manager that fails; those started stay started.
    int start() override;
    /// Starts the engine without a window, for playing a recorded game back as fast as it goes: the log and
    /// world managers only, the world sized as start() sizes it. The loop then neither draws nor sleeps.
    /// -1 when a manager fails.
    int startHeadless();
    /// Sets the stop flag, then stops the log, world, display and input managers in that order.
    void stop() override;

    /// Runs the game loop until the stop flag is set.
    void run();
    /// Runs one iteration of the loop without its sleep: the step event, input, the world's update, the
    /// drawing pass and the present (the last two not after startHeadless()).
    void runFrame();
    /// Asks the loop to end after the current iteration.
    void requestStop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }
    /// The target length of one iteration, in milliseconds.
    int frameTime() const { return m_frameTime; }
    /// The number of iterations begun.
    int stepCount() const { return m_stepCount; }
    /// Sets the number the next step event carries; a recorded game plays back from the step it began at.
    void setStepCount(int count) { m_stepCount = count; }

private:
    GameManager();
    /// Sets the world's boundary and view to the display's size in cells.
    void fitWorldToDisplay();
    void drawVisibleObjects();

    bool m_stopRequested = false;
    bool m_headless = false;
    int m_stepCount = 0;
    int m_frameTime = FRAME_TIME_MS;
};

} // namespace zn
