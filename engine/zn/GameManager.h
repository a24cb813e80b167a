#pragma once

#include "Manager.h"

namespace zn {

/// The target length of one iteration of the game loop.
const int FRAME_TIME_MS = 33;

/// Starts and stops the other managers and runs the game loop: once per frame it sends the step event,
/// polls input, updates the world, draws every visible object layer by layer, presents the frame and sleeps
/// for the rest of the frame, correcting each sleep by the previous one's overrun.
/// The game can pause the loop: a paused frame only polls input and draws, so the world stands still.
class GameManager : public Manager {
public:
    /// The game manager, made on first use.
    static GameManager& instance();

    /// True for "zn::step" only.
    bool acceptsEventType(const std::string& type) const override;
    /// Starts the log, world, display and input managers in that order and sizes the world's boundary and
    /// view to the display's grid (80 x 24 cells by default, or as DisplayManager::setGrid() chose). -1 at
    /// the first manager that fails; those started stay started.
    int start() override;
    /// Starts the engine as start() does, on the headless platform: a window that no one sees, no sound and
    /// no display server needed, for playing a recorded game back as fast as it goes. The loop then neither
    /// draws (no one would see it) nor sleeps. -1 when a manager fails.
    int startHeadless();
    /// Sets the stop flag, then stops the log, world, display and input managers in that order.
    void stop() override;

    /// Runs the game loop until the stop flag is set: runFrame(), then a sleep for the rest of the frame
    /// (none on the headless platform). In a web page the browser calls the frames instead: run() hands the
    /// loop to it and never returns (nothing after it runs), and the game manager stops itself (stop()) once
    /// the loop is asked to end.
    void run();
    /// Runs one iteration of the loop without its sleep: the step event, input, the world's update, the
    /// drawing pass and the present (these two only where the platform shows a picture). A paused frame skips
    /// the step event and the world's update. A host that calls the program once per frame, as a browser
    /// does, calls this instead of run().
    void runFrame();
    /// Asks the loop to end after the current iteration.
    void requestStop() { m_stopRequested = true; }
    /// Whether the loop has been asked to end.
    bool stopRequested() const { return m_stopRequested; }
    /// Whether the program can end at the player's request, as a key that quits asks: false in a web page,
    /// which has nothing to quit to. Closing the window or the end of a watched replay still ends the loop.
    bool canQuit() const;
    /// The target length of one iteration, in milliseconds.
    int frameTime() const { return m_frameTime; }
    /// The number of iterations begun.
    int stepCount() const { return m_stepCount; }
    /// Sets the number the next step event carries; a recorded game plays back from the step it began at.
    void setStepCount(int count) { m_stepCount = count; }

    /// Pauses or resumes the game from the next frame on. A paused frame sends no step event (the step
    /// count stands still), does not update the world and draws every object without moving its animation
    /// on; it still polls input, whose events then reach only the objects that listen while paused (see
    /// Object::setListensWhilePaused), and presents the frame. Nothing pauses while the tape deck plays back,
    /// and a paused frame's input is not recorded (see TapeDeck).
    void setPaused(bool paused) { m_pauseWanted = paused; }
    /// What setPaused last asked: whether the game is paused, or will be from the next frame.
    bool isPaused() const { return m_pauseWanted; }
    /// Whether the frame being run is a paused one.
    bool isFramePaused() const { return m_framePaused; }

private:
    GameManager();
    /// Starts the log, world, display and input managers on the platform in use.
    int startManagers();
    void sendStep();
    /// Sets the world's boundary and view to the display's size in cells.
    void fitWorldToDisplay();
    void drawVisibleObjects();
    void drawObject(Object* object) const;

    bool m_stopRequested = false;
    int m_stepCount = 0;
    int m_frameTime = FRAME_TIME_MS;
    bool m_pauseWanted = false;
    bool m_framePaused = false;
};

} // namespace zn
