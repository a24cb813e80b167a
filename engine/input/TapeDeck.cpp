/*
 * Records the player's input, together with values read from outside the game, by step number, and
 * plays such a tape back through the input manager. While recording, the note methods write
 * presses, releases, moves, clicks, text and wheel turns at once, whereas held keys and buttons
 * are gathered until endFrameInput() compares them with the last ones written. While playing,
 * playFrame() walks the tape forward and sends what it finds. One mode governs both directions, so
 * input sent by a playing tape is not recorded again. Values from outside take a separate path
 * through outsideValue(), which numbers the reads of a step so that playback can match them.
 */
#include "zn/TapeDeck.h"

#include "input/LoopRequests.h"
#include "zn/InputManager.h"
#include "zn/LogManager.h"

#include <algorithm>

namespace zn {

TapeDeck& TapeDeck::instance() {
    static TapeDeck deck;
    return deck;
}

// The last held lists start empty, so a key already down when recording begins counts as a change
// and is written in the first recorded frame.
void TapeDeck::record() {
    m_mode = Mode::RECORDING;
    m_tape = InputTape();
    m_played = nullptr;
    m_values.clear();
    m_unrecordedValueLogged = false;
    m_heldKeys.clear();
    m_heldButtons.clear();
    m_lastHeldKeys.clear();
    m_lastHeldButtons.clear();
}

// The tape is kept by pointer, so it must outlive the playback. m_tape is left alone, so an
// earlier recording can still be fetched afterwards.
void TapeDeck::play(const InputTape& tape, int lastStep) {
    m_mode = Mode::PLAYING;
    m_played = &tape;
    m_nextFrame = 0;
    m_lastStep = lastStep;
    m_heldKeys.clear();
    m_heldButtons.clear();
    // One track for each name on the tape, so that an index found by name is also a valid index
    // here.
    m_values.assign(tape.valueNames().size(), ValueTrack());
}

void TapeDeck::stop() {
    m_mode = Mode::IDLE;
    m_played = nullptr;
}

bool TapeDeck::recordsThisFrame() const {
    // A paused frame's input reaches only what listens while paused, never the game's world.
    return m_mode == Mode::RECORDING && !isLoopFramePaused();
}

// Steps are numbered from 0 while the loop counts those sent: a count of 5 means step 4. Before
// the first step the count is 0, and the clamp keeps the result at 0 instead of -1.
int TapeDeck::currentStep() {
    return std::max(0, loopStepCount() - 1);
}

// The event index is that of the last one recorded in this step: after three events it is 2. If
// the step has none yet, the index keeps its default.
TapePlace TapeDeck::currentPlace() const {
    TapePlace place;
    place.step = currentStep();
    const std::vector<TapeFrame>& frames = m_tape.frames();
    if (!frames.empty() && frames.back().step == place.step && !frames.back().events.empty()) {
        place.event = static_cast<int>(frames.back().events.size()) - 1;
    }
    return place;
}

InputTape TapeDeck::recordingFrom(const TapePlace& place) const {
    return m_tape.from(place);
}

// The lists and values last written are not reset, so whatever has not changed since the cut is
// not written again.
void TapeDeck::forgetBefore(const TapePlace& place) {
    m_tape = m_tape.from(place);
}

std::int64_t TapeDeck::outsideValue(const std::string& name, std::int64_t (*live)()) {
    if (m_mode == Mode::PLAYING) {
        // A check of a recording must come out the same on every run: nothing is read from outside.
        const int track = m_played->findValueName(name);
        return track < 0 ? 0 : playedReading(track, countRead(track));
    }
    const int track = m_mode == Mode::RECORDING ? recordedTrackOf(name) : -1;
    const std::int64_t value = live();
    // Once the tape has no room for the name, the game still gets the live value; it just goes
    // unrecorded.
    if (track >= 0) {
        recordReading(track, countRead(track), value);
    }
    return value;
}

int TapeDeck::recordedTrackOf(const std::string& name) {
    const int track = m_tape.addValueName(name);
    if (track < 0 && !m_unrecordedValueLogged) {
        m_unrecordedValueLogged = true;
        LogManager::instance().write(
            "The tape holds %d outside values at most: \"%s\" is not recorded, and a "
            "replay of this recording will not play back as it went.\n",
            OUTSIDE_VALUE_CAPACITY, name.c_str());
    }
    // The size is cast to int because a negative track, compared with an unsigned size, would turn
    // into a huge number and pass this test.
    if (track >= static_cast<int>(m_values.size())) {
        m_values.resize(static_cast<std::size_t>(track) + 1);
    }
    return track;
}

// Returns how many times the track was read earlier in the same step, so the first read is 0. It
// also sets the track's step, which playedReading() relies on, so it must run first.
int TapeDeck::countRead(int track) {
    ValueTrack& counted = m_values[static_cast<std::size_t>(track)];
    const int step = currentStep();
    if (counted.step != step) {
        counted.step = step;
        counted.reads = 0;
    }
    return counted.reads++;
}

void TapeDeck::recordReading(int track, int read, std::int64_t value) {
    ValueTrack& recorded = m_values[static_cast<std::size_t>(track)];
    // A reading is written when the value changes; playback keeps the old one in force until then.
    if (recorded.recorded && recorded.lastRecorded == value) {
        return;
    }
    TapeFrame* frame = m_tape.frameOf(currentStep());
    // Returning before lastRecorded is updated means the next read tries to write the value again.
    if (frame == nullptr) {
        return;
    }
    // A reading carried into the frame when the tape was cut there stands for what held before the frame's
    // first read; that read itself replaces it.
    auto carried = std::find_if(frame->values.begin(), frame->values.end(), [&](const TapeValue& kept) {
        return kept.nameIndex == track && kept.read == read;
    });
    if (carried != frame->values.end()) {
        carried->value = value;
    } else {
        TapeValue reading;
        reading.nameIndex = track;
        reading.read = read;
        reading.value = value;
        frame->values.push_back(reading);
    }
    recorded.recorded = true;
    recorded.lastRecorded = value;
}

// Suppose step 3 holds reading 0 with value 10 and reading 2 with value 20. Reads 0 and 1 then
// give 10, and read 2 gives 20.
std::int64_t TapeDeck::playedReading(int track, int read) {
    ValueTrack& played = m_values[static_cast<std::size_t>(track)];
    const std::vector<TapeFrame>& frames = m_played->frames();
    // The tape's readings come in the order of their places, so the track only ever moves on.
    while (played.nextFrame < frames.size() && frames[played.nextFrame].step <= played.step) {
        const TapeFrame& frame = frames[played.nextFrame];
        for (; played.nextValue < frame.values.size(); ++played.nextValue) {
            const TapeValue& reading = frame.values[played.nextValue];
            if (reading.nameIndex != track) {
                continue;
            }
            // The reading belongs to a later read of this step, so the position stays on it for
            // the next call. Readings from earlier steps apply whatever their number.
            if (frame.step == played.step && reading.read > read) {
                return played.inForce;
            }
            played.inForce = reading.value;
        }
        ++played.nextFrame;
        played.nextValue = 0;
    }
    return played.inForce;
}

void TapeDeck::noteKeyboard(const EventKeyboard& event) {
    if (!recordsThisFrame()) {
        return;
    }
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
    // Just the last event is looked at, so a click between two moves keeps both moves and their
    // order.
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

void TapeDeck::noteText(const EventText& event) {
    noteEvent(TapeEvent::text(event.getCodePoint()));
}

void TapeDeck::noteWheel(const EventWheel& event) {
    noteEvent(TapeEvent::wheel(event.getRows(), event.getColumns(), event.getPosition()));
}

void TapeDeck::noteEvent(const TapeEvent& event) {
    if (!recordsThisFrame()) {
        return;
    }
    TapeFrame* frame = m_tape.frameOf(currentStep());
    if (frame != nullptr) {
        frame->events.push_back(event);
    }
}

// Must run after the frame's input has been noted. A key held through steps 5 to 9 is written once
// at step 5, and an empty list follows at step 10.
void TapeDeck::endFrameInput() {
    if (!recordsThisFrame()) {
        return;
    }
    const bool keysChanged = m_heldKeys != m_lastHeldKeys;
    const bool buttonsChanged = m_heldButtons != m_lastHeldButtons;
    // If no frame is available, the last lists stay as they were, so the difference is found again
    // next frame.
    TapeFrame* frame = keysChanged || buttonsChanged ? m_tape.frameOf(currentStep()) : nullptr;
    if (frame != nullptr && keysChanged) {
        frame->heldKeysChanged = true;
        frame->heldKeys = m_heldKeys;
        m_lastHeldKeys = m_heldKeys;
    }
    if (frame != nullptr && buttonsChanged) {
        frame->heldButtonsChanged = true;
        frame->heldButtons = m_heldButtons;
        m_lastHeldButtons = m_heldButtons;
    }
    m_heldKeys.clear();
    m_heldButtons.clear();
}

void TapeDeck::playFrame() {
    if (m_mode != Mode::PLAYING) {
        return;
    }
    const int step = currentStep();
    const std::vector<TapeFrame>& frames = m_played->frames();
    // Frames before the step, which the loop did not run, only leave their held keys and buttons.
    while (m_nextFrame < frames.size() && frames[m_nextFrame].step <= step) {
        const TapeFrame& frame = frames[m_nextFrame++];
        if (frame.step == step) {
            for (const TapeEvent& event : frame.events) {
                send(event);
            }
        }
        applyHeldChanges(frame);
    }
    // Held input goes out on every played frame, even one without a tape entry, because the tape
    // stores just its changes.
    sendHeld();
    if (step >= m_lastStep) {
        requestLoopStop();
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
    case TapeEvent::Kind::TEXT:
        input.sendText(event.codePoint);
        break;
    case TapeEvent::Kind::WHEEL:
        input.sendWheel(event.wheelRows, event.wheelColumns, event.position);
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
