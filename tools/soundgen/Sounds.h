// The game's four sound effects: name, file format, exact length and the recipe that renders them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "tools/soundgen/Wave.h"

namespace klotzfall::soundgen {

struct SoundRecipe {
    std::string_view name;
    WaveFormat format;
    std::size_t sampleBytes;
    std::vector<double> (*render)(std::size_t frames, int sampleRate);
};

std::span<const SoundRecipe> soundRecipes();

// Renders the recipe at its exact length and encodes it as a WAVE file.
std::vector<std::uint8_t> renderWave(const SoundRecipe& recipe);

}  // namespace klotzfall::soundgen
