/*
 * Loads a whole WAV file into memory and turns its samples into mono floats. ReadWavFile checks
 * the header, walks the chunks to find the format and the sample data in either order, and checks
 * them only after the walk. Each frame is then decoded channel by channel through SampleAt and
 * averaged.
 */
#include "Engine/Audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// Assembles little-endian bytes by hand, so neither alignment nor the host's byte order matters.
// The caller must ensure that 4 bytes are there.
std::uint32_t Read32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Read16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

// Integers are divided by the size of their negative range, so 16-bit -32768 gives -1 and 16384
// gives 0.5. 8-bit samples are unsigned with silence at 128. Callers let through only the widths
// handled here, with 32 bits as the default case.
float SampleAt(const unsigned char* at, int bits, bool isFloat) {
    if (isFloat) {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    switch (bits) {
    case 8: return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(Read16(at))) / 32768.0f;
    case 24: {
        std::int32_t value = at[0] | at[1] << 8 | at[2] << 16;
        // Extends the sign of 24 bits: bytes FF FF FF read as 16777215 and become -1.
        if (value & 0x800000) value -= 0x1000000;
        return static_cast<float>(value) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<std::int32_t>(Read32(at))) / 2147483648.0f;
    }
}

}  // namespace

WavSound ReadWavFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(name + ": cannot be opened");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(name + ": not a WAV file");
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Read32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to what is there, so a truncated
        // recording still yields its sound.
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
            format = Read16(&bytes[body]);
            channels = Read16(&bytes[body + 2]);
            rate = static_cast<int>(Read32(&bytes[body + 4]));
            bits = Read16(&bytes[body + 14]);
            // 0xFFFE is the extensible format, whose actual format code opens the sub-format field
            // at byte 24.
            if (format == 0xFFFE && available >= 26) format = Read16(&bytes[body + 24]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = &bytes[body];
            dataSize = available;
        }
        // Chunks are padded to even sizes: a 5-byte body moves on by 6. The claimed size is used,
        // so a cut chunk ends the walk.
        at = body + size + (size & 1);
    }
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
        throw std::runtime_error(name + ": unsupported WAV format " + std::to_string(format) + " with " +
                                 std::to_string(bits) + " bits");
    }
    // With at least one channel and 8 bits, frameBytes below cannot be zero.
    if (channels < 1 || rate < 1 || rate > 384000) throw std::runtime_error(name + ": bad channel count or rate");
    if (data == nullptr) throw std::runtime_error(name + ": no sample data");

    const std::size_t frameBytes = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
    WavSound sound;
    sound.sampleRate = rate;
    // An incomplete last frame is dropped: 10 bytes of 4-byte frames give 2.
    sound.samples.resize(dataSize / frameBytes);
    for (std::size_t frame = 0; frame < sound.samples.size(); ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            sum += SampleAt(data + frame * frameBytes + static_cast<std::size_t>(channel * bits / 8), bits, isFloat);
        }
        const float mixed = sum / static_cast<float>(channels);
        // Float files can hold NaN, infinities or values beyond full scale, which would otherwise
        // spread into the mix.
        sound.samples[frame] = std::isfinite(mixed) ? std::clamp(mixed, -1.0f, 1.0f) : 0.0f;
    }
    return sound;
}

}  // namespace Engine
