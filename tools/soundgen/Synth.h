// Small building blocks for the sound recipes: envelopes, a voice with harmonics, seeded noise.
// Everything is a pure function of its arguments, so the same build writes the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace klotzfall::soundgen {

constexpr double kPi = 3.14159265358979323846;

// Rises from 0 to 1 along half a cosine over `length` seconds; 1 afterwards.
double raisedCosine(double t, double length);

// Zero at the first and last frame, with gentle fades of the given lengths in between.
double edgeFade(std::size_t frame, std::size_t frames, int sampleRate, double attack, double release);

// Attack to full level, decay towards `sustain`, and release over `release` seconds once `gate` ends.
struct NoteShape {
    double attack;
    double decay;  // time constant of the fall to the sustain level
    double sustain;
    double release;
};
double noteEnvelope(double t, double gate, const NoteShape& shape);

// Sum of the first harmonics with the given weights, skipping those too close to the Nyquist
// frequency to be reproduced cleanly.
double harmonics(double phase, double frequency, int sampleRate, std::span<const double> weights);

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next();

private:
    std::uint32_t state_;
};

struct Note {
    double start;      // seconds
    double gate;       // seconds the note is held before its release
    double frequency;  // Hz
    double level;
};

// Adds each note, shaped and voiced, into `out`.
void mixNotes(std::vector<double>& out, int sampleRate, std::span<const Note> notes, const NoteShape& shape,
              std::span<const double> weights, double vibratoDepth);

// Scales the buffer so its loudest sample reaches `peak`.
void normalize(std::vector<double>& samples, double peak);

}  // namespace klotzfall::soundgen
