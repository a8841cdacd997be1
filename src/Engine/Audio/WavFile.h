#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

struct WavSound {
    std::vector<float> samples;  // mono, each in [-1, 1]
    int sampleRate = 0;
};

// Reads a RIFF WAVE file of 8, 16, 24 or 32-bit integer or 32-bit float
// samples; channels are mixed down to one. Throws std::runtime_error naming
// the file and the problem.
WavSound ReadWavFile(const std::filesystem::path& path);

}  // namespace Engine
