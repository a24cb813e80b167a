#pragma once

#include "EventKeyboard.h"
#include "EventMouse.h"
#include "EventText.h"
#include "EventWheel.h"
#include "InputTape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zn {

/// Records what a game receives from outside the loop onto an InputTape, frame by frame, or plays a tape
/// back in its place. Given the same tape from the same start, the loop then runs exactly as it did.
///
/// Two things come from outside: the keyboard, mouse, typed-text and wheel events that the input manager
/// sends, and values that the game reads from the system, such as the calendar time that seeds its random
/// choices. A game reads every such value through outsideValue(), under a name of its own. While playing
/// back, the input manager sends the tape's events instead of the window's, and outsideValue() answers with
/// the recorded readings; the window's own keys then reach only the objects registered for
/// "zn::watcher-keyboard", and Escape or closing the window ends the loop. A game turns recording or playing
/// back on; the deck does neither by itself.
class TapeDeck {
public:
    /// The deck, made on first use.
    static TapeDeck& instance();

    /// Starts recording onto an empty tape, from the current step on.
    void record();
    /// Starts playing the tape back: each frame gets the tape's frame of its step; after the step
    /// `lastStep` the loop ends. The deck reads the caller's tape as it plays, without a copy of it: the tape
    /// must stay as it is until stop(), record() or the next play().
    void play(const InputTape& tape, int lastStep);
    /// A tape made for the call would be gone before it is played.
    void play(InputTape&& tape, int lastStep) = delete;
    /// While playing back: the loop ends after the step `lastStep` instead.
    void endAfter(int lastStep) { m_lastStep = lastStep; }
    /// Stops recording or playing back; what was recorded is kept.
    void stop();
    /// Whether a tape is playing back.
    bool isPlaying() const { return m_mode == Mode::PLAYING; }

    /// While recording, the place on the tape of the latest event of the frame the loop is in (the one being
    /// sent, when called from its handler), or the start of that frame when it has none yet.
    TapePlace currentPlace() const;
    /// What was recorded from the place on (see InputTape::from).
    InputTape recordingFrom(const TapePlace& place) const;
    /// Forgets what was recorded before the place, keeping what was in force there.
    void forgetBefore(const TapePlace& place);

    /// The game's reading of the outside value `name` (up to 32 of a-z, 0-9 and _). While recording, from
    /// `live`, and recorded when it differs from the value's last recorded reading; a name beyond the
    /// OUTSIDE_VALUE_CAPACITY that a tape holds is read from `live` but not recorded, and the log says once
    /// per recording that the recording will not play back as it went. While playing back, never from
    /// `live`: the tape's reading in force at this read of the frame, the latest one recorded at or before
    /// it, and 0 before the value's first reading and for a value the tape never read. Otherwise from `live`.
    std::int64_t outsideValue(const std::string& name, std::int64_t (*live)());

    /// The input manager's part: notes a keyboard event it is about to send, while recording a frame that is
    /// not paused.
    void noteKeyboard(const EventKeyboard& event);
    /// The input manager's part: notes a mouse event it is about to send, as noteKeyboard() does. Pointer
    /// moves that follow one another within a frame are noted as the last of them, where the pointer came to
    /// rest: playback sends that one move in their place.
    void noteMouse(const EventMouse& event);
    /// The input manager's part: notes a character typed that it is about to send, as noteKeyboard() does.
    void noteText(const EventText& event);
    /// The input manager's part: notes a turn of the wheel that it is about to send, as noteKeyboard() does.
    void noteWheel(const EventWheel& event);
    /// The input manager's part: ends this frame's input while recording. Held keys and buttons are kept
    /// only when they differ from the last frame's.
    void endFrameInput();
    /// The input manager's part while playing back: sends this frame's events from the tape, then its held
    /// keys and buttons, and ends the loop after the last step.
    void playFrame();

private:
    enum class Mode { IDLE, RECORDING, PLAYING };

    /// How reads of one outside value are counted, recorded and played back; a track's place among the
    /// deck's tracks is its name's among the tape's value names.
    struct ValueTrack {
        /// The step whose reads are counted, and how many there were so far.
        int step = -1;
        int reads = 0;
        /// While recording: the last reading kept on the tape, if any.
        bool recorded = false;
        std::int64_t lastRecorded = 0;
        /// While playing back: the reading in force, and the place on the tape, as a frame and a reading in
        /// it, from which the next readings of this value are looked for.
        std::int64_t inForce = 0;
        std::size_t nextFrame = 0;
        std::size_t nextValue = 0;
    };

    TapeDeck() = default;
    /// Whether the input of the frame the loop is in goes on the tape: while recording, unless it is paused.
    bool recordsThisFrame() const;
    /// The frame the loop is in: the number of its step event, 0 before the first.
    static int currentStep();
    /// While recording, the place of the name's track, made when new; -1 when the tape holds
    /// OUTSIDE_VALUE_CAPACITY other names already, which the log then says once.
    int recordedTrackOf(const std::string& name);
    /// The number of this read of the value in the current frame, counting from 0.
    int countRead(int track);
    void recordReading(int track, int read, std::int64_t value);
    /// The reading in force at the read numbered `read` of the track's step: moves the track on over the
    /// tape's readings of its value up to that read.
    std::int64_t playedReading(int track, int read);
    /// Adds the event to the frame the loop is in, while recording it.
    void noteEvent(const TapeEvent& event);
    void applyHeldChanges(const TapeFrame& frame);
    static void send(const TapeEvent& event);
    void sendHeld() const;

    Mode m_mode = Mode::IDLE;
    /// What is being recorded, or was recorded last.
    InputTape m_tape;
    /// While playing back, the caller's tape.
    const InputTape* m_played = nullptr;
    std::vector<ValueTrack> m_values;
    /// While recording, whether the log has said that a value beyond the tape's names was not recorded.
    bool m_unrecordedValueLogged = false;
    /// While recording, the held keys and buttons sent in this frame; while playing back, those in force.
    std::vector<Key> m_heldKeys;
    std::vector<HeldButton> m_heldButtons;
    /// While recording: the held keys and buttons kept on the tape last.
    std::vector<Key> m_lastHeldKeys;
    std::vector<HeldButton> m_lastHeldButtons;
    /// While playing back: the next frame of the tape to play, and the step after which the loop ends.
    std::size_t m_nextFrame = 0;
    int m_lastStep = 0;
};

} // namespace zn
