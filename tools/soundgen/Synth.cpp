/*
 * Computes sound sample by sample from times in seconds and phases in radians. mixNotes drives
 * most of it: for each note it multiplies noteEnvelope by harmonics and adds the product to a
 * shared buffer, while raisedCosine supplies the smooth ramps of envelopes, edge fades and
 * vibrato. Only Noise keeps state between calls.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace klotzfall::soundgen {

double raisedCosine(double t, double length)
{
    if (t <= 0.0) return 0.0;
    // With a length of zero one of the two tests always returns first, so the division below is
    // never reached.
    if (t >= length) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / length);
}

double edgeFade(std::size_t frame, std::size_t frames, int sampleRate, double attack, double release)
{
    if (frames < 2) return 0.0;
    const double fromStart = static_cast<double>(frame) / sampleRate;
    // The subtraction is unsigned, so frame must be below frames.
    const double toEnd = static_cast<double>(frames - 1 - frame) / sampleRate;
    return raisedCosine(fromStart, attack) * raisedCosine(toEnd, release);
}

double noteEnvelope(double t, double gate, const NoteShape& shape)
{
    if (t <= 0.0 || t >= gate + shape.release) return 0.0;
    const double afterAttack = std::max(0.0, t - shape.attack);
    const double held = shape.sustain + (1.0 - shape.sustain) * std::exp(-afterAttack / shape.decay);
    // The release scales the level reached so far, so a note let go before it settles at sustain
    // fades without a jump.
    const double released = t > gate ? 1.0 - raisedCosine(t - gate, shape.release) : 1.0;
    return raisedCosine(t, shape.attack) * held * released;
}

double harmonics(double phase, double frequency, int sampleRate, std::span<const double> weights)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const double harmonic = static_cast<double>(k + 1);
        // Harmonics rise with k, so the first one too high ends the loop.
        if (harmonic * frequency > 0.45 * sampleRate) break;
        sum += weights[k] * std::sin(harmonic * phase);
    }
    return sum;
}

double Noise::next()
{
    // A xorshift step; zero would map to itself forever, so the seed must be nonzero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

void mixNotes(std::vector<double>& out, int sampleRate, std::span<const Note> notes, const NoteShape& shape,
              std::span<const double> weights, double vibratoDepth)
{
    constexpr double kVibratoHz = 5.5;
    constexpr double kVibratoDelay = 0.25;  // short notes stay steady; only held ones sing
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(std::lround(note.start * sampleRate));
        const auto length = static_cast<std::size_t>(std::ceil((note.gate + shape.release) * sampleRate));
        double phase = 0.0;
        // A note running past the end of the buffer is cut off there; the buffer is never
        // extended.
        for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double wobble =
                vibratoDepth * raisedCosine(t - kVibratoDelay, 0.3) * std::sin(2.0 * kPi * kVibratoHz * t);
            const double frequency = note.frequency * (1.0 + wobble);
            out[first + i] +=
                note.level * noteEnvelope(t, note.gate, shape) * harmonics(phase, frequency, sampleRate, weights);
            // Advancing after the sample is taken starts each note at phase zero, and summing
            // keeps the wave continuous while vibrato shifts the frequency.
            phase += 2.0 * kPi * frequency / sampleRate;
        }
    }
}

void normalize(std::vector<double>& samples, double peak)
{
    double loudest = 0.0;
    for (const double s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence stays as it is; scaling it would divide by zero.
    if (loudest == 0.0) return;
    for (double& s : samples) s *= peak / loudest;
}

}  // namespace klotzfall::soundgen
