// readWaveFile on arbitrary bytes: it never reads outside them (the sanitizers watch), and what it
// accepts is whole frames of a layout it plays, taken from inside the bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's length, so that a read one byte past it is caught.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto wave = klotzfall::sound::readWaveFile(bytes);
    if (!wave) return 0;
    const std::size_t frame = std::size_t{wave->channels} * wave->bitsPerSample / 8;
    if (frame == 0 || wave->samples.empty() || wave->samples.size() % frame != 0) std::abort();
    if (std::search(bytes.begin(), bytes.end(), wave->samples.begin(), wave->samples.end()) == bytes.end())
        std::abort();
    return 0;
}
