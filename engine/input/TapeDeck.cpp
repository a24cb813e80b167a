/*
 * Records input and outside readings onto a tape by game step, or plays a tape back in their
 * place. While recording, InputManager reports each event as it sends it and calls endFrameInput
 * after the frame's last one; while playing, it calls playFrame instead, which sends the taped
 * events through InputManager's own methods. outsideValue serves both modes, numbering the reads
 * of each name within a step so that playback can find the same reading again.
 */
#include "zn/TapeDeck.h"

#include "zn/GameManager.h"
#include "zn/InputManager.h"

#include <algorithm>

namespace zn {

namespace {

// Whether the first place is at or before the second.
bool notAfter(const TapePlace& first, const TapePlace& second) {
    return first.step < second.step || (first.step == second.step && first.event <= second.event);
}

} // namespace

TapeDeck& TapeDeck::instance() {
    static TapeDeck deck;
    return deck;
}

// The last held lists start empty, matching playback, which starts with nothing held; a key
// already down is thus recorded as a change.
void TapeDeck::record() {
    m_mode = Mode::RECORDING;
    m_tape = InputTape();
    m_values.clear();
    m_heldKeys.clear();
    m_heldButtons.clear();
    m_lastHeldKeys.clear();
    m_lastHeldButtons.clear();
}

void TapeDeck::play(const InputTape& tape, int lastStep) {
    m_mode = Mode::PLAYING;
    m_tape = tape;
    m_nextFrame = 0;
    m_lastStep = lastStep;
    m_heldKeys.clear();
    m_heldButtons.clear();
    // Reads m_tape, so it must come after the tape is set.
    prepareValueTracks();
}

void TapeDeck::stop() {
    // Only the mode changes, so the recorded tape can still be fetched with recordingFrom.
    m_mode = Mode::IDLE;
}

bool TapeDeck::recordsThisFrame() const {
    // A paused frame's input reaches only what listens while paused, never the game's world.
    return m_mode == Mode::RECORDING && !GameManager::instance().isFramePaused();
}

int TapeDeck::currentStep() {
    // A step count of 5 gives step 4; before the first step the result is held at 0 instead of -1.
    return std::max(0, GameManager::instance().stepCount() - 1);
}

TapePlace TapeDeck::currentPlace() const {
    TapePlace place;
    place.step = currentStep();
    const std::vector<TapeFrame>& frames = m_tape.frames();
    if (!frames.empty() && frames.back().step == place.step && !frames.back().events.empty()) {
        // Points at the latest event itself, not past it: with three events noted this is 2, and a
        // tape cut there still contains the third.
        place.event = static_cast<int>(frames.back().events.size()) - 1;
    }
    return place;
}

InputTape TapeDeck::recordingFrom(const TapePlace& place) const {
    return m_tape.from(place);
}

void TapeDeck::forgetBefore(const TapePlace& place) {
    m_tape = m_tape.from(place);
}

std::int64_t TapeDeck::outsideValue(const std::string& name, std::int64_t (*live)()) {
    ValueTrack* track = m_mode == Mode::IDLE ? nullptr : trackOf(name);
    if (track == nullptr) {
        return live();
    }
    // Counted before the modes part, so that recording and playback number the reads alike.
    const int read = countRead(track);
    if (m_mode == Mode::PLAYING) {
        return playedReading(track, read);
    }
    const std::int64_t value = live();
    recordReading(track, read, value);
    return value;
}

// Finds the track of a name or adds one. Null means the table is full, and outsideValue then falls
// back to the live reading. Adding a name may move the tracks, so a pointer should not be kept
// across calls.
TapeDeck::ValueTrack* TapeDeck::trackOf(const std::string& name) {
    for (ValueTrack& track : m_values) {
        if (track.name == name) {
            return &track;
        }
    }
    if (m_values.size() == static_cast<std::size_t>(OUTSIDE_VALUE_CAPACITY)) {
        return nullptr;
    }
    m_values.emplace_back();
    m_values.back().name = name;
    return &m_values.back();
}

int TapeDeck::countRead(ValueTrack* track) {
    const int step = currentStep();
    if (track->step != step) {
        track->step = step;
        track->reads = 0;
    }
    // The first read in a step is number 0, the second number 1.
    return track->reads++;
}

void TapeDeck::recordReading(ValueTrack* track, int read, std::int64_t value) {
    // Only changes are stored: readings of 5, 5 and 7 in one step leave 5 at read 0 and 7 at read
    // 2.
    if (track->recorded && track->lastRecorded == value) {
        return;
    }
    TapeFrame* frame = m_tape.frameOf(currentStep());
    // lastRecorded stays as it was, so the next reading is tried again.
    if (frame == nullptr) {
        return;
    }
    // A reading carried into the frame when the tape was cut there stands for what held before the frame's
    // first read; that read itself replaces it.
    auto carried = std::find_if(frame->values.begin(), frame->values.end(), [&](const TapeValue& kept) {
        return kept.name == track->name && kept.read == read;
    });
    if (carried != frame->values.end()) {
        carried->value = value;
    } else {
        TapeValue reading;
        reading.name = track->name;
        reading.read = read;
        reading.value = value;
        frame->values.push_back(reading);
    }
    track->recorded = true;
    track->lastRecorded = value;
}

std::int64_t TapeDeck::playedReading(ValueTrack* track, int read) {
    TapePlace now;
    now.step = track->step;
    now.event = read;
    const std::size_t count = track->playedValues.size();
    if (count == 0) {
        return 0;
    }
    // Moves on to the last stored reading at or before this read. With 5 at read 0 and 7 at read 2
    // of a step, read 1 gives 5 and read 2 gives 7. The index never goes back, so reads must come
    // in rising order.
    while (track->playedIndex + 1 < count && notAfter(track->playedPlaces[track->playedIndex + 1], now)) {
        ++track->playedIndex;
    }
    return track->playedValues[track->playedIndex];
}

// Splits the tape's values into one list for each name, in tape order, which playedReading needs
// to be rising. Clearing the tracks also restarts their read counts.
void TapeDeck::prepareValueTracks() {
    m_values.clear();
    for (const TapeFrame& frame : m_tape.frames()) {
        for (const TapeValue& value : frame.values) {
            ValueTrack* track = trackOf(value.name);
            if (track == nullptr) {
                continue;
            }
            TapePlace place;
            place.step = frame.step;
            place.event = value.read;
            track->playedPlaces.push_back(place);
            track->playedValues.push_back(value.value);
        }
    }
}

void TapeDeck::noteKeyboard(const EventKeyboard& event) {
    if (!recordsThisFrame()) {
        return;
    }
    // Held keys are reported anew each frame, so they are gathered here for endFrameInput to
    // compare rather than stored as events.
    if (event.getAction() == KeyboardAction::HELD) {
        m_heldKeys.push_back(event.getKey());
        return;
    }
    TapeFrame* frame = m_tape.frameOf(currentStep());
    if (frame == nullptr) {
        return;
    }
    TapeEvent noted;
    noted.kind =
        event.getAction() == KeyboardAction::PRESSED ? TapeEvent::Kind::PRESS : TapeEvent::Kind::RELEASE;
    noted.key = event.getKey();
    frame->events.push_back(noted);
}

void TapeDeck::noteMouse(const EventMouse& event) {
    if (!recordsThisFrame()) {
        return;
    }
    if (event.getAction() == MouseAction::HELD) {
        HeldButton held;
        held.button = event.getButton();
        held.position = event.getPosition();
        m_heldButtons.push_back(held);
        return;
    }
    TapeFrame* frame = m_tape.frameOf(currentStep());
    if (frame == nullptr) {
        return;
    }
    const bool moved = event.getAction() == MouseAction::MOVED;
    // Only a move directly after another is merged: move, move, click, move leaves three events.
    if (moved && !frame->events.empty() && frame->events.back().kind == TapeEvent::Kind::MOVE) {
        // A run of moves is kept as where the pointer came to rest, so that a pointer moving all the time
        // cannot make a tape too long to keep.
        frame->events.back().position = event.getPosition();
        return;
    }
    TapeEvent noted;
    noted.kind = moved ? TapeEvent::Kind::MOVE : TapeEvent::Kind::CLICK;
    noted.button = event.getButton();
    noted.position = event.getPosition();
    frame->events.push_back(noted);
}

void TapeDeck::endFrameInput() {
    if (!recordsThisFrame()) {
        return;
    }
    const bool keysChanged = m_heldKeys != m_lastHeldKeys;
    const bool buttonsChanged = m_heldButtons != m_lastHeldButtons;
    // The frame is asked for only when something changed, so a quiet step adds nothing to the
    // tape.
    TapeFrame* frame = keysChanged || buttonsChanged ? m_tape.frameOf(currentStep()) : nullptr;
    if (frame != nullptr && keysChanged) {
        frame->heldKeysChanged = true;
        frame->heldKeys = m_heldKeys;
        // Updated only once the change is on the tape; without a frame, the next one compares
        // against the old list again.
        m_lastHeldKeys = m_heldKeys;
    }
    if (frame != nullptr && buttonsChanged) {
        frame->heldButtonsChanged = true;
        frame->heldButtons = m_heldButtons;
        m_lastHeldButtons = m_heldButtons;
    }
    // Emptied for the next frame, which reports all that is still held.
    m_heldKeys.clear();
    m_heldButtons.clear();
}

void TapeDeck::playFrame() {
    if (m_mode != Mode::PLAYING) {
        return;
    }
    const int step = currentStep();
    const std::vector<TapeFrame>& frames = m_tape.frames();
    // Frames before the step, which the loop did not run, only leave their held keys and buttons.
    while (m_nextFrame < frames.size() && frames[m_nextFrame].step <= step) {
        const TapeFrame& frame = frames[m_nextFrame++];
        if (frame.step == step) {
            for (const TapeEvent& event : frame.events) {
                send(event);
            }
        }
        // Applied after the frame's events, because live input also sends its events before what
        // is held.
        applyHeldChanges(frame);
    }
    // Sent at every step, even one without a frame, since the tape holds only the changes.
    sendHeld();
    // Checked last, so the input of the final step is still sent.
    if (step >= m_lastStep) {
        GameManager::instance().requestStop();
    }
}

void TapeDeck::applyHeldChanges(const TapeFrame& frame) {
    if (frame.heldKeysChanged) {
        m_heldKeys = frame.heldKeys;
    }
    if (frame.heldButtonsChanged) {
        m_heldButtons = frame.heldButtons;
    }
}

// Goes through InputManager so that listeners are reached by the same path as with live input. Its
// calls back to noteKeyboard and noteMouse record nothing, as the mode is PLAYING.
void TapeDeck::send(const TapeEvent& event) {
    InputManager& input = InputManager::instance();
    switch (event.kind) {
    case TapeEvent::Kind::PRESS:
        input.sendKeyboard(event.key, KeyboardAction::PRESSED);
        break;
    case TapeEvent::Kind::RELEASE:
        input.sendKeyboard(event.key, KeyboardAction::RELEASED);
        break;
    case TapeEvent::Kind::MOVE:
        input.sendMouse(MouseAction::MOVED, MouseButton::UNDEFINED, event.position);
        break;
    case TapeEvent::Kind::CLICK:
        input.sendMouse(MouseAction::CLICKED, event.button, event.position);
        break;
    }
}

void TapeDeck::sendHeld() const {
    InputManager& input = InputManager::instance();
    for (Key key : m_heldKeys) {
        input.sendKeyboard(key, KeyboardAction::HELD);
    }
    for (const HeldButton& held : m_heldButtons) {
        input.sendMouse(MouseAction::HELD, held.button, held.position);
    }
}

} // namespace zn
