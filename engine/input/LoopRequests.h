#pragma once

namespace zn {

/// What the input and its tapes ask of the loop that runs them. The input declares these and the loop
/// defines them (loop/LoopRequests.cpp), so that the input does not include the game manager above it.

/// Whether the frame being run is a paused one (GameManager::isFramePaused).
bool isLoopFramePaused();
/// The number of step events the loop has sent (GameManager::stepCount).
int loopStepCount();
/// Ends the loop after the frame being run (GameManager::requestStop).
void requestLoopStop();

} // namespace zn
