// Writes the game's WAVE files into the folder named on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/soundgen/Sounds.h"

using namespace klotzfall::soundgen;

// Returns 2 for wrong usage, 1 when a file cannot be written and 0 on success. The first failure
// stops the run, and files written before it stay.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With an error_code the call reports failure without throwing; a missing folder then shows up
    // when the first file fails to open.
    std::filesystem::create_directories(folder, error);
    for (const SoundRecipe& recipe : soundRecipes()) {
        const std::vector<std::uint8_t> bytes = renderWave(recipe);
        const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", file.string().c_str(), bytes.size());
    }
    return 0;
}
