/*
 * Synthesizes four short effects from formulas and hands them out as finished WAVE bytes. A caller
 * walks the table from soundRecipes and passes each entry to renderWave, which turns the entry's
 * byte length into a frame count, calls its render function and encodes the result. Each render
 * function fills a buffer of that many frames, fades its edges and only then normalizes it, so the
 * mix may exceed full scale on the way and still ends at the same peak.
 */
#include "tools/soundgen/Sounds.h"

#include <array>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace klotzfall::soundgen {

namespace {

// -6 dBFS: loud enough to hear over the game, far from clipping.
constexpr double kPeak = 0.5;

constexpr double kB4 = 493.88, kC5 = 523.25, kD5 = 587.33, kE5 = 659.26, kF5 = 698.46, kG5 = 783.99, kA5 = 880.00,
                 kB5 = 987.77, kC6 = 1046.50;
constexpr double kF2 = 87.31, kG2 = 98.00, kC3 = 130.81;

// A low sine that drops quickly in pitch, with a puff of muffled noise: a piece setting down.
std::vector<double> renderDown(std::size_t frames, int rate)
{
    std::vector<double> out(frames);
    // The fixed seed makes the noise identical on each run; it must not be zero, or the generator
    // would stick.
    Noise noise(0x1D0C5EEDu);
    double phase = 0.0;
    double muffled = 0.0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double frequency = 48.0 + 150.0 * std::exp(-t / 0.025);
        // The phase is summed step by step because the pitch moves, from 198 Hz at the start
        // towards 48 Hz. Computing sin(2 * pi * frequency * t) instead would bend the pitch
        // wrongly.
        phase += 2.0 * kPi * frequency / rate;
        const double body = std::sin(phase) * std::exp(-t / 0.06);
        // A one-pole low-pass: the value moves 12% of the way to each new noise sample, which
        // dulls the hiss.
        muffled += 0.12 * (noise.next() - muffled);
        const double puff = 0.9 * muffled * std::exp(-t / 0.018);
        out[n] = (body + puff) * edgeFade(n, frames, rate, 0.004, 0.05);
    }
    normalize(out, kPeak);
    return out;
}

// An exponential rise over two and a half octaves with bright overtones and a light shimmer.
std::vector<double> renderRemove(std::size_t frames, int rate)
{
    constexpr std::array kWeights = {1.0, 0.45, 0.25, 0.12};
    constexpr double kFrom = 520.0, kTo = 3000.0;
    std::vector<double> out(frames);
    const double duration = static_cast<double>(frames) / rate;
    double phase = 0.0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / rate;
        // Equal times give equal pitch ratios: 520 Hz at the start, about 1249 Hz halfway, close
        // to 3000 Hz at the end.
        const double frequency = kFrom * std::pow(kTo / kFrom, t / duration);
        phase += 2.0 * kPi * frequency / rate;
        const double shimmer = 1.0 - 0.15 * (0.5 + 0.5 * std::cos(2.0 * kPi * 16.0 * t));
        const double swell = 0.75 + 0.25 * std::exp(-t / 0.2);
        // At 22050 Hz harmonics() stops at 9922.5 Hz, so the fourth partial drops out once the
        // sweep passes about 2481 Hz.
        out[n] = harmonics(phase, frequency, rate, kWeights) * shimmer * swell * edgeFade(n, frames, rate, 0.012, 0.16);
    }
    normalize(out, kPeak);
    return out;
}

// Three quick rising notes of a major chord and the octave held with its chord beneath.
std::vector<double> renderBest(std::size_t frames, int rate)
{
    constexpr std::array kBrass = {1.0, 0.55, 0.4, 0.25, 0.15, 0.08};
    constexpr NoteShape kShape{0.012, 0.08, 0.7, 0.06};
    constexpr double kHeld = 1.65;
    // The held notes end at 0.60 + 1.65 + 0.06 = 2.31 s, just inside the 25972 frames (about 2.36
    // s) of the recipe. Longer notes need a larger sampleBytes, or they are cut off.
    constexpr std::array kNotes = {
        Note{0.00, 0.16, kC5, 1.0},  Note{0.20, 0.16, kE5, 1.0},   Note{0.40, 0.16, kG5, 1.0},
        Note{0.60, kHeld, kC6, 1.0}, Note{0.60, kHeld, kG5, 0.35}, Note{0.60, kHeld, kE5, 0.3},
    };
    std::vector<double> out(frames);
    mixNotes(out, rate, kNotes, kShape, kBrass, 0.004);
    for (std::size_t n = 0; n < frames; ++n) out[n] *= edgeFade(n, frames, rate, 0.005, 0.25);
    normalize(out, kPeak);
    return out;
}

// A bouncing tune over a C - F - G - C bass line, ending on a held tonic.
std::vector<double> renderWin(std::size_t frames, int rate)
{
    constexpr double kBeat = 0.36;
    constexpr std::array kBright = {1.0, 0.5, 0.3, 0.15};
    constexpr std::array kRound = {1.0, 0.3, 0.1};
    constexpr NoteShape kMelodyShape{0.01, 0.07, 0.55, 0.08};
    constexpr NoteShape kBassShape{0.02, 0.25, 0.6, 0.15};
    auto melody = [](double beat, double beats, double frequency) {
        // The gate is 0.05 s shorter than the note's slot, so repeated notes stay distinct. Half a
        // beat is 0.18 s, held for 0.13 s; the 0.08 s release then overlaps the next note by 0.03
        // s.
        return Note{beat * kBeat, beats * kBeat - 0.05, frequency, 1.0};
    };
    auto bass = [](double beat, double beats, double frequency) {
        return Note{beat * kBeat, beats * kBeat - 0.08, frequency, 0.55};
    };
    const std::array kMelody = {
        melody(0.0, 0.5, kC5), melody(0.5, 0.5, kE5), melody(1.0, 0.5, kG5), melody(1.5, 0.5, kE5),
        melody(2.0, 0.5, kF5), melody(2.5, 0.5, kA5), melody(3.0, 1.0, kC6), melody(4.0, 0.5, kB5),
        melody(4.5, 0.5, kG5), melody(5.0, 0.5, kD5), melody(5.5, 0.5, kF5), melody(6.0, 1.0, kE5),
        melody(7.0, 0.5, kG5), melody(7.5, 0.5, kE5), melody(8.0, 0.5, kD5), melody(8.5, 0.5, kB4),
        melody(9.0, 1.4, kC5),
    };
    const std::array kBass = {
        bass(0.0, 2.0, kC3), bass(2.0, 2.0, kF2), bass(4.0, 2.0, kG2),
        bass(6.0, 2.0, kC3), bass(8.0, 1.0, kG2), bass(9.0, 1.4, kC3),
    };
    std::vector<double> out(frames);
    mixNotes(out, rate, kMelody, kMelodyShape, kBright, 0.003);
    mixNotes(out, rate, kBass, kBassShape, kRound, 0.0);
    for (std::size_t n = 0; n < frames; ++n) out[n] *= edgeFade(n, frames, rate, 0.005, 0.2);
    normalize(out, kPeak);
    return out;
}

// The third value counts bytes of sample data without the header, so changing the bit depth alone
// also changes the duration.
constexpr std::array kRecipes = {
    SoundRecipe{"DOWN", {11025, 8}, 2664, renderDown},
    SoundRecipe{"REMOVE", {22050, 8}, 12156, renderRemove},
    SoundRecipe{"BEST", {11025, 8}, 25972, renderBest},
    SoundRecipe{"WIN", {11025, 16}, 87038, renderWin},
};

}  // namespace

std::span<const SoundRecipe> soundRecipes() { return kRecipes; }

std::vector<std::uint8_t> renderWave(const SoundRecipe& recipe)
{
    // WIN has 87038 bytes at 2 bytes a sample, hence 43519 frames or about 3.95 s.
    const std::size_t frames = recipe.sampleBytes / static_cast<std::size_t>(recipe.format.bitsPerSample / 8);
    const std::vector<double> samples = recipe.render(frames, recipe.format.sampleRate);
    return encodeWave(samples, recipe.format);
}

}  // namespace klotzfall::soundgen
