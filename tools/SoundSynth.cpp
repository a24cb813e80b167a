// Writes the game's eight sound effects and two music tracks as 16-bit mono WAV files.
//
// Usage: zentho_synth <output directory>
//
// Every sound is computed from oscillators, envelopes and a fixed-seed noise generator, so the same
// program always writes byte-identical files. The build runs it to stage the run directory's sounds/.

#include <SFML/Audio.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const unsigned SAMPLE_RATE = 44100;
const double PI = 3.141592653589793;
const double TWO_PI = 2.0 * PI;
// The loudest sample of every file, as a share of full scale: loud, with headroom against clipping.
const float PEAK_LEVEL = 0.8f;
// Fade at both ends of an effect, in seconds, so that it starts and stops without a click.
const double EDGE_FADE = 0.005;

using Signal = std::vector<float>;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}
double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}
double fraction(double phase) {
    return phase - std::floor(phase);
}
// Frequency of a MIDI note number: 69 is A4 at 440 Hz, one step per semitone.
double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// ---------------------------------------------------------------- oscillators (phase in cycles)

// A phase offset, in cycles, that makes a tone of frequency f waver by up to depth × f, rate times a second.
double vibrato(double t, double f, double depth, double rate) {
    return depth * f / (TWO_PI * rate) * std::sin(TWO_PI * rate * t);
}

float sine(double phase) {
    return static_cast<float>(std::sin(TWO_PI * phase));
}
float square(double phase) {
    return fraction(phase) < 0.5 ? 1.0f : -1.0f;
}
float saw(double phase) {
    return static_cast<float>(2.0 * fraction(phase) - 1.0);
}
float triangle(double phase) {
    return static_cast<float>(1.0 - 4.0 * std::fabs(fraction(phase) - 0.5));
}

// White noise from a 32-bit xorshift generator. Seeded explicitly so the output never varies.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}
    // The next value, evenly spread over -1 to 1.
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state / 2147483648.0 - 1.0);
    }

private:
    std::uint32_t m_state;
};

// The running phase of an oscillator whose frequency changes from sample to sample (sweeps, vibrato):
// integrating the frequency keeps the wave continuous where recomputing frequency × time would jump.
class Phase {
public:
    double advance(double frequency) {
        m_cycles = fraction(m_cycles + frequency / SAMPLE_RATE);
        return m_cycles;
    }

private:
    double m_cycles = 0.0;
};

// A one-pole low-pass filter: smooths a signal, letting through what lies below the cutoff frequency.
class LowPass {
public:
    explicit LowPass(double cutoff) { setCutoff(cutoff); }
    void setCutoff(double cutoff) {
        m_gain = static_cast<float>(1.0 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE));
    }
    float filter(float input) {
        m_output += m_gain * (input - m_output);
        return m_output;
    }

private:
    float m_gain = 0.0f;
    float m_output = 0.0f;
};

// ---------------------------------------------------------------- envelopes

// A hit: rises over attack seconds, then dies away by a factor e every decay seconds.
float strike(double t, double attack, double decay) {
    if (t < attack) {
        return static_cast<float>(t / attack);
    }
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// A held note of the given length: rises over attack, holds, and falls to exactly 0 at the note's end.
float swell(double t, double length, double attack, double release) {
    double level = std::min({1.0, t / attack, (length - t) / release});
    return static_cast<float>(std::max(0.0, level));
}

// ---------------------------------------------------------------- whole-signal steps

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0f);
}

// Adds source into target from the given time on, scaled by volume; what would run past the end is dropped.
void mixInto(Signal& target, const Signal& source, double at, float volume) {
    std::size_t start = samplesFor(at);
    for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i) {
        target[start + i] += volume * source[i];
    }
}

// Adds source into a looping track from the given time on: what runs past the end sounds again at the
// start, so a note that rings over the loop point carries on seamlessly when the track repeats.
void mixAround(Signal& track, const Signal& source, double at, float volume) {
    std::size_t start = samplesFor(at);
    for (std::size_t i = 0; i < source.size(); ++i) {
        track[(start + i) % track.size()] += volume * source[i];
    }
}

void fadeEdges(Signal& signal) {
    std::size_t fade = std::min(samplesFor(EDGE_FADE), signal.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        float gain = static_cast<float>(i) / static_cast<float>(fade);
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
}

// Scales the signal so that its loudest sample sits at PEAK_LEVEL.
void normalize(Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal) {
        peak = std::max(peak, std::fabs(sample));
    }
    if (peak > 0.0f) {
        for (float& sample : signal) {
            sample *= PEAK_LEVEL / peak;
        }
    }
}

// Rounds off the loudest peaks (a soft limiter): the signal is scaled to full scale and bent by tanh,
// which lifts the quieter parts of a mix against its drum hits. Drive 1 barely bends, 3 bends hard.
void saturate(Signal& signal, float drive) {
    normalize(signal);
    for (float& sample : signal) {
        sample = std::tanh(drive * sample / PEAK_LEVEL);
    }
}

bool writeWav(const std::string& path, const Signal& signal) {
    std::vector<sf::Int16> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        samples[i] = static_cast<sf::Int16>(std::lround(signal[i] * 32767.0f));
    }
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, SAMPLE_RATE, 1)) {
        return false;
    }
    file.write(samples.data(), samples.size());
    return true;
}

// ---------------------------------------------------------------- sound effects

// An electric zap: a buzz that hops between random pitches every few milliseconds over a falling
// sweep, with bursts of crackling noise.
Signal arcbolt() {
    Signal out = silence(0.45);
    Noise noise(0x5eed0001u);
    Phase buzz, sweep;
    double hopFrequency = 900.0;
    bool crackling = false;
    const std::size_t hopSamples = samplesFor(0.006);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        if (i % hopSamples == 0) {
            hopFrequency = 500.0 + 1300.0 * (0.5 + 0.5 * noise.next());
            crackling = noise.next() > 0.2f;
        }
        float zap = 0.5f * square(buzz.advance(hopFrequency)) +
                    0.5f * saw(sweep.advance(1600.0 * std::exp(-6.0 * t) + 120.0));
        float crackle = crackling ? noise.next() : 0.0f;
        out[i] = strike(t, 0.002, 0.14) * (0.6f * zap + 0.5f * crackle);
    }
    return out;
}

// An expanding pulse: a round tone that falls in pitch as the ring grows, throbbing ever more slowly.
Signal pulsering() {
    Signal out = silence(0.9);
    Phase tone, throb;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double pitch = 520.0 * std::exp(-2.5 * t) + 90.0;
        double phase = tone.advance(pitch);
        float body = sine(phase) + 0.35f * sine(2.0 * phase) + 0.15f * triangle(3.0 * phase);
        float pulse = 0.65f + 0.35f * sine(throb.advance(14.0 - 9.0 * t / 0.9));
        out[i] = strike(t, 0.015, 0.3) * pulse * body;
    }
    return out;
}

// One star of a flurry: a short metallic ping whose inharmonic partials wobble as if spinning.
Signal starPing(double frequency) {
    Signal out = silence(0.3);
    Phase low, mid, high;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double wobble = 1.0 + 0.03 * std::sin(TWO_PI * 18.0 * t);
        float bell = sine(low.advance(frequency * wobble)) +
                     0.5f * sine(mid.advance(2.76 * frequency * wobble)) +
                     0.25f * sine(high.advance(5.4 * frequency * wobble));
        out[i] = strike(t, 0.002, 0.07) * bell;
    }
    return out;
}

// Whirling stars: four pings, one per star, rising in pitch over a swirling whoosh.
Signal flurrystar() {
    Signal out = silence(0.6);
    Noise noise(0x5eed0002u);
    LowPass air(2500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        float swirl = 0.5f + 0.5f * sine(10.0 * t);
        out[i] = 0.3f * strike(t, 0.05, 0.2) * swirl * air.filter(noise.next());
    }
    const double pitches[] = {1320.0, 1480.0, 1660.0, 1760.0};
    for (int star = 0; star < 4; ++star) {
        mixInto(out, starPing(pitches[star]), 0.09 * star, 0.6f);
    }
    return out;
}

// A dash: a rush of air whose brightness sweeps up and back down, with a quick rising chirp.
Signal dashstrike() {
    Signal out = silence(0.4);
    Noise noise(0x5eed0003u);
    LowPass air(300.0);
    Phase chirp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double rise = std::sin(PI * t / 0.4);
        air.setCutoff(300.0 + 4700.0 * rise * rise);
        float whoosh = air.filter(noise.next());
        float blip = strike(t, 0.005, 0.06) * sine(chirp.advance(200.0 + 2500.0 * t));
        out[i] = swell(t, 0.4, 0.06, 0.25) * whoosh + 0.3f * blip;
    }
    return out;
}

// One shovel of earth: a short scrape of dull noise over a low thump.
Signal scrape(std::uint32_t seed) {
    Signal out = silence(0.15);
    Noise noise(seed);
    LowPass dull(1400.0);
    Phase thump;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        float grit = dull.filter(noise.next());
        float low = sine(thump.advance(50.0 + 40.0 * std::exp(-t / 0.03)));
        out[i] = strike(t, 0.008, 0.05) * (grit + 0.8f * low);
    }
    return out;
}

// Digging: four scrapes at an uneven pace.
Signal burrow() {
    Signal out = silence(0.72);
    const double times[] = {0.0, 0.17, 0.36, 0.55};
    for (int dig = 0; dig < 4; ++dig) {
        mixInto(out, scrape(0x5eed0010u + dig), times[dig], 1.0f - 0.15f * dig);
    }
    return out;
}

// A stone's impact: a deep thud with a crunch of grit and a rumble, then a smaller settling knock.
Signal stoneImpact(std::uint32_t seed, double length) {
    Signal out = silence(length);
    Noise noise(seed);
    LowPass crunch(900.0), rumble(180.0);
    Phase thud;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        float body = sine(thud.advance(40.0 + 40.0 * std::exp(-t / 0.05)));
        float grit = crunch.filter(noise.next());
        float deep = rumble.filter(noise.next());
        out[i] = strike(t, 0.003, 0.25) * body + strike(t, 0.001, 0.06) * grit +
                 3.0f * strike(t, 0.01, 0.3) * deep;
    }
    return out;
}

Signal bouldercage() {
    Signal out = silence(0.9);
    mixInto(out, stoneImpact(0x5eed0020u, 0.9), 0.0, 1.0f);
    mixInto(out, stoneImpact(0x5eed0021u, 0.5), 0.32, 0.35f);
    return out;
}

// A falling game-over phrase: three short notes a semitone apart, then a long last note that sags
// and wavers.
Signal gameover() {
    Signal out = silence(1.9);
    const int notes[] = {71, 70, 69, 68};
    const double starts[] = {0.0, 0.25, 0.5, 0.75};
    const double lengths[] = {0.22, 0.22, 0.22, 1.12};
    for (int n = 0; n < 4; ++n) {
        bool last = n == 3;
        Signal note = silence(lengths[n]);
        Phase phase;
        LowPass soften(1800.0);
        for (std::size_t i = 0; i < note.size(); ++i) {
            double t = timeOf(i);
            double sag = last ? std::pow(2.0, -1.5 * t / lengths[n] / 12.0) : 1.0;
            double waver = last ? 1.0 + 0.012 * std::sin(TWO_PI * 5.0 * t) : 1.0;
            double cycles = phase.advance(noteFrequency(notes[n]) * sag * waver);
            float tone = soften.filter(0.35f * square(cycles) + 0.65f * triangle(cycles));
            note[i] = swell(t, lengths[n], 0.01, last ? 0.5 : 0.04) * tone;
        }
        mixInto(out, note, starts[n], 1.0f);
    }
    return out;
}

// The creature hurt: a short, hard knock whose pitch drops at once, under a burst of harsh noise.
Signal hit() {
    Signal out = silence(0.2);
    Noise noise(0x5eed0030u);
    LowPass harsh(3000.0);
    Phase knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        float body = triangle(knock.advance(110.0 + 330.0 * std::exp(-t / 0.02)));
        float burst = harsh.filter(noise.next());
        out[i] = strike(t, 0.002, 0.05) * body + 0.6f * strike(t, 0.001, 0.025) * burst;
    }
    return out;
}

// ---------------------------------------------------------------- music

// One note of a score: where it starts and how long it lasts, in beats, and its MIDI pitch.
struct Note {
    double beat;
    double beats;
    int pitch;
};

// An instrument gives the sample t seconds into a note of the given length (seconds) and frequency.
// Its envelope must reach 0 at the note's end, so that no note stops with a click.
using Instrument = std::function<float(double t, double length, double frequency)>;

// Plays every note of the score on the instrument into the looping track.
void perform(Signal& track, double tempo, const std::vector<Note>& score, const Instrument& instrument,
             float volume) {
    const double secondsPerBeat = 60.0 / tempo;
    for (const Note& note : score) {
        double length = note.beats * secondsPerBeat;
        double frequency = noteFrequency(note.pitch);
        Signal sound = silence(length);
        for (std::size_t i = 0; i < sound.size(); ++i) {
            sound[i] = instrument(timeOf(i), length, frequency);
        }
        mixAround(track, sound, note.beat * secondsPerBeat, volume);
    }
}

// The same notes again and again, each pass shifted by the given number of beats.
std::vector<Note> repeat(const std::vector<Note>& pattern, int times, double beatsApart) {
    std::vector<Note> score;
    for (int pass = 0; pass < times; ++pass) {
        for (Note note : pattern) {
            note.beat += pass * beatsApart;
            score.push_back(note);
        }
    }
    return score;
}

// A melody: notes laid end to end from the given beat on, each given as (MIDI pitch, length in beats).
std::vector<Note> line(double fromBeat, const std::vector<std::pair<int, double>>& pitchesAndBeats) {
    std::vector<Note> score;
    double beat = fromBeat;
    for (const auto& [pitch, beats] : pitchesAndBeats) {
        score.push_back({beat, beats, pitch});
        beat += beats;
    }
    return score;
}

// The menu track: a slow, calm loop in A minor. 8 bars at 72 beats a minute, 26.7 seconds.
Signal menuTrack() {
    const double tempo = 72.0;
    const int bars = 8;
    Signal track = silence(bars * 4 * 60.0 / tempo);
    // Am, F, C, G, Am, F, Dm, E: three chord tones per bar and the bass root under them.
    const int chords[bars][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
                                 {57, 60, 64}, {53, 57, 60}, {53, 57, 62}, {52, 56, 59}};
    const int roots[bars] = {45, 41, 48, 43, 45, 41, 38, 40};
    std::vector<Note> pad, arpeggio, bass;
    const int arpeggioOrder[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        for (int tone : chords[bar]) {
            pad.push_back({bar * 4.0, 4.0, tone});
        }
        for (int step = 0; step < 8; ++step) {
            arpeggio.push_back({bar * 4.0 + step * 0.5, 1.0, chords[bar][arpeggioOrder[step]] + 12});
        }
        bass.push_back({bar * 4.0, 2.0, roots[bar]});
        bass.push_back({bar * 4.0 + 2.0, 2.0, roots[bar]});
    }
    // The tune, as (MIDI pitch, beats) pairs.
    const std::vector<std::pair<int, double>> tune = {{76, 2}, {72, 2}, {69, 3}, {72, 1}, {67, 2}, {76, 2},
                                                      {74, 4}, {76, 2}, {72, 2}, {77, 2}, {76, 1}, {74, 1},
                                                      {74, 2}, {72, 2}, {71, 2}, {68, 2}};
    std::vector<Note> melody = line(0.0, tune);

    perform(
        track, tempo, pad,
        [](double t, double length, double f) {
            // A second voice tuned a hair sharp beats slowly against the first: a soft, moving pad.
            return swell(t, length, 0.8, 1.0) * (triangle(f * t) + 0.5f * sine(1.003 * f * t));
        },
        0.12f);
    perform(
        track, tempo, arpeggio,
        [](double t, double length, double f) {
            return swell(t, length, 0.005, 0.05) * strike(t, 0.0, 0.35) *
                   (sine(f * t) + 0.3f * sine(2.0 * f * t));
        },
        0.22f);
    perform(
        track, tempo, bass,
        [](double t, double length, double f) {
            return swell(t, length, 0.03, 0.3) * (sine(f * t) + 0.25f * triangle(f * t));
        },
        0.35f);
    perform(
        track, tempo, melody,
        [](double t, double length, double f) {
            return swell(t, length, 0.08, 0.4) * sine(f * t + vibrato(t, f, 0.005, 5.0));
        },
        0.25f);
    return track;
}

// A kick drum: a short thump that drops in pitch.
float kick(double t, double length, double) {
    // The pitch drops from 150 Hz to 45 Hz; the phase is the integral of that falling frequency.
    double cycles = 45.0 * t + 105.0 * 0.03 * (1.0 - std::exp(-t / 0.03));
    return swell(t, length, 0.001, 0.05) * strike(t, 0.0, 0.15) * sine(cycles);
}

// A drum of noise, with an optional tone under it. Every hit reads the same stretch of noise, so all hits
// sound alike and the track stays the same from run to run.
Instrument noiseDrum(std::uint32_t seed, double decay, float tone, double toneFrequency) {
    Noise noise(seed);
    Signal hiss = silence(0.5);
    for (float& sample : hiss) {
        sample = noise.next();
    }
    return [=](double t, double length, double) {
        std::size_t index = std::min(samplesFor(t), hiss.size() - 1);
        return swell(t, length, 0.001, 0.02) * strike(t, 0.0, decay) *
               (hiss[index] + tone * sine(toneFrequency * t));
    };
}

// The battle track: a driving loop in E minor. 16 bars at 140 beats a minute, 27.4 seconds.
Signal battleTrack() {
    const double tempo = 140.0;
    const int bars = 16;
    Signal track = silence(bars * 4 * 60.0 / tempo);
    // Em, C, D, B, four times over: the bass root of each bar and its power chord.
    const int roots[4] = {40, 36, 38, 35};
    std::vector<Note> bass, stabs, kicks, snares, hats;
    const int bassSteps[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int bar = 0; bar < bars; ++bar) {
        int root = roots[bar % 4];
        for (int step = 0; step < 8; ++step) {
            bass.push_back({bar * 4.0 + step * 0.5, 0.45, root + bassSteps[step]});
            hats.push_back({bar * 4.0 + step * 0.5, 0.25, 0});
        }
        for (int beat = 0; beat < 4; ++beat) {
            kicks.push_back({bar * 4.0 + beat, 0.9, 0});
            for (int interval : {12, 19, 24}) {
                stabs.push_back({bar * 4.0 + beat + 0.5, 0.35, root + interval});
            }
        }
        snares.push_back({bar * 4.0 + 1.0, 0.5, 0});
        snares.push_back({bar * 4.0 + 3.0, 0.5, 0});
    }
    // The riff runs over bars 5 to 8 and 13 to 16, a slower counter-line over bars 9 to 12.
    std::vector<Note> riff = line(16.0, {{76, 0.75}, {74, 0.25}, {71, 0.5}, {67, 0.5}, {71, 1}, {74, 1},
                                         {72, 0.75}, {71, 0.25}, {67, 0.5}, {64, 0.5}, {67, 1}, {72, 1},
                                         {74, 0.75}, {72, 0.25}, {69, 0.5}, {66, 0.5}, {69, 1}, {74, 1},
                                         {75, 1.5},  {71, 0.5},  {66, 1},   {63, 1}});
    std::vector<Note> lead = repeat(riff, 2, 32.0);
    std::vector<Note> counter = line(32.0, {{79, 2}, {76, 2}, {76, 2}, {72, 2}, {78, 2}, {74, 2}, {75, 4}});
    lead.insert(lead.end(), counter.begin(), counter.end());

    perform(track, tempo, kicks, kick, 0.6f);
    perform(track, tempo, snares, noiseDrum(0x5eed0030u, 0.08, 0.6f, 185.0), 0.35f);
    perform(track, tempo, hats, noiseDrum(0x5eed0040u, 0.02, 0.0f, 0.0), 0.1f);
    perform(
        track, tempo, bass,
        [](double t, double length, double f) {
            return swell(t, length, 0.003, 0.03) * strike(t, 0.0, 0.2) *
                   (0.6f * saw(f * t) + 0.6f * sine(f * t));
        },
        0.45f);
    perform(
        track, tempo, stabs,
        [](double t, double length, double f) {
            return swell(t, length, 0.003, 0.05) * strike(t, 0.0, 0.1) * saw(f * t);
        },
        0.08f);
    perform(
        track, tempo, lead,
        [](double t, double length, double f) {
            // The vibrato deepens over the first fifth of a second, so short notes stay steady.
            double cycles = f * t + vibrato(t, f, 0.008 * std::min(1.0, t / 0.2), 6.0);
            return swell(t, length, 0.005, 0.04) * (0.5f * square(cycles) + 0.5f * triangle(cycles));
        },
        0.24f);
    saturate(track, 2.0f);
    return track;
}

// ---------------------------------------------------------------- the files

struct SoundFile {
    const char* name;
    Signal (*make)();
    // Effects fade in and out at their edges; a looping track must not, or every loop would dip.
    bool loops;
};

const SoundFile SOUND_FILES[] = {
    {"arcbolt.wav", arcbolt, false},       {"pulsering.wav", pulsering, false},
    {"flurrystar.wav", flurrystar, false}, {"dashstrike.wav", dashstrike, false},
    {"burrow.wav", burrow, false},         {"bouldercage.wav", bouldercage, false},
    {"gameover.wav", gameover, false},     {"hit.wav", hit, false},
    {"menu.wav", menuTrack, true},         {"battle.wav", battleTrack, true},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 1;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", directory.c_str(), error.message().c_str());
        return 1;
    }
    for (const SoundFile& file : SOUND_FILES) {
        Signal signal = file.make();
        if (!file.loops) {
            fadeEdges(signal);
        }
        normalize(signal);
        const std::string path = (directory / file.name).string();
        if (!writeWav(path, signal)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
