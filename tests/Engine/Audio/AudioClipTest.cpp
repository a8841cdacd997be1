/*
 * Checks how clips get their samples, either synthesized from a recipe or read from a WAV file,
 * and how decibels become gain. The recipe tests need no engine: they measure the returned samples
 * by peak and by sign changes. The file tests write small WAV files to a temporary folder, read
 * them back, and in the last two play the clip through the audio fixture to see what reaches the
 * output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "AudioTest.h"
#include "Engine/Audio/AudioClipRecipe.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Audio/WavFile.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/LogEntry.h"
#include "Support/TempDirectory.h"

namespace {

using Engine::AudioClipRecipe;
using Engine::Waveform;

// Counts sign changes within the half-open range [from, to). Zero counts as positive, so a sample
// that lands exactly on zero does not add a crossing of its own. A steady tone crosses twice per
// period.
int Crossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    return crossings;
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float value : samples) peak = std::max(peak, std::abs(value));
    return peak;
}

// Runs the same checks on four waveforms with a flat envelope, so the peak equals the volume. At
// 8000 Hz, 0.5 s gives 4000 samples; 100 Hz gives 50 periods in that time, hence 100 crossings.
TEST(AudioClipRecipeTest, WaveformsHaveTheirDurationLevelAndPitch) {
    for (const Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        const std::vector<float> samples = Engine::SynthesizeClip(
            {.waveform = waveform, .frequency = 100, .duration = 0.5f, .volume = 0.6f, .attack = 0, .decay = 0,
             .sustain = 1, .release = 0},
            8000);
        EXPECT_EQ(samples.size(), 4000u);
        EXPECT_NEAR(PeakOf(samples), 0.6f, 0.01f);
        EXPECT_NEAR(Crossings(samples, 0, samples.size()), 100, 2);
    }
}

TEST(AudioClipRecipeTest, TheEnvelopeFadesInAndOut) {
    // A square wave is at full swing all the time, so the magnitude of a sample is the envelope
    // itself. At 1000 Hz the index is the time in milliseconds: attack to 100, decay to 200,
    // sustain to 800, release to 1000.
    const std::vector<float> samples = Engine::SynthesizeClip(
        {.waveform = Waveform::Square, .duration = 1, .volume = 1, .attack = 0.1f, .decay = 0.1f, .sustain = 0.5f,
         .release = 0.2f},
        1000);
    EXPECT_NEAR(std::abs(samples[0]), 0, 1e-6f);
    EXPECT_NEAR(std::abs(samples[50]), 0.5f, 0.02f);   // halfway up the attack
    EXPECT_NEAR(std::abs(samples[100]), 1, 0.02f);     // the attack's top
    EXPECT_NEAR(std::abs(samples[500]), 0.5f, 0.02f);  // sustained
    EXPECT_NEAR(std::abs(samples[900]), 0.25f, 0.02f); // halfway down the release
    EXPECT_LT(std::abs(samples[999]), 0.01f);
}

TEST(AudioClipRecipeTest, AChirpGlidesToItsEndFrequency) {
    const std::vector<float> samples = Engine::SynthesizeClip(
        {.frequency = 200, .endFrequency = 800, .duration = 1, .attack = 0, .decay = 0, .sustain = 1, .release = 0},
        44100);
    // Each window is 0.1 s, or 4410 samples. The pitch is already gliding inside it, so the count
    // differs a little from 40 at the start and 160 at the end; the tolerances allow for that.
    EXPECT_NEAR(Crossings(samples, 0, 4410), 2 * 200 * 0.1f, 8);
    EXPECT_NEAR(Crossings(samples, 44100 - 4410, 44100), 2 * 800 * 0.1f, 16);
}

TEST(AudioClipRecipeTest, NoiseDependsOnlyOnItsSeed) {
    const AudioClipRecipe burst{.waveform = Waveform::Noise, .frequency = 4000, .duration = 0.1f, .seed = 7};
    AudioClipRecipe other = burst;
    other.seed = 8;
    // Equal seeds must give identical samples, compared exactly, so a noise clip can be rebuilt
    // from its recipe.
    EXPECT_EQ(Engine::SynthesizeClip(burst, 44100), Engine::SynthesizeClip(burst, 44100));
    EXPECT_NE(Engine::SynthesizeClip(burst, 44100), Engine::SynthesizeClip(other, 44100));
    EXPECT_GT(PeakOf(Engine::SynthesizeClip(burst, 44100)), 0.05f);
}

TEST(AudioClipRecipeTest, RefusesImpossibleRecipes) {
    EXPECT_THROW(Engine::SynthesizeClip({.duration = -1}, 44100), std::invalid_argument);
    // Durations have an upper limit as well as a lower one, and 100 s is beyond it.
    EXPECT_THROW(Engine::SynthesizeClip({.duration = 100}, 44100), std::invalid_argument);
    EXPECT_THROW(Engine::SynthesizeClip({.frequency = -5}, 44100), std::invalid_argument);
}

TEST(DecibelsTest, ConvertToGainWithSilenceAtMinus80) {
    EXPECT_FLOAT_EQ(Engine::DecibelsToGain(0), 1);
    // Gain is 10^(dB/20), so -6.0206 dB halves the level and +6.0206 dB doubles it.
    EXPECT_NEAR(Engine::DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(Engine::DecibelsToGain(6.0206f), 2, 1e-3f);
    // The formula would give 0.0001 here, but from -80 down the gain is exactly 0. Just above, at
    // -79.9, it is small and still positive.
    EXPECT_EQ(Engine::DecibelsToGain(-80), 0);
    EXPECT_EQ(Engine::DecibelsToGain(-200), 0);
    EXPECT_GT(Engine::DecibelsToGain(-79.9f), 0);
}

// A WAV file of 16-bit samples, frames of `channels` values.
void WriteWav16(const std::filesystem::path& path, int rate, int channels, const std::vector<std::int16_t>& values) {
    std::ofstream file(path, std::ios::binary);
    // Both helpers write the number as it lies in memory, which gives the little-endian order of
    // WAV on a little-endian host.
    auto put32 = [&file](std::uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&file](std::uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const auto dataSize = static_cast<std::uint32_t>(values.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put32(36 + dataSize);
    file.write("WAVEfmt ", 8);
    put32(16);
    // The format fields follow in fixed order: PCM, channels, frames per second, bytes per second,
    // bytes per frame and bits per sample.
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    file.write("data", 4);
    put32(dataSize);
    file.write(reinterpret_cast<const char*>(values.data()), dataSize);
}

class WavFileTest : public AudioTests::AudioTest {
protected:
    WavFileTest() : folder_(MakeTempDirectory("wav")) {}
    // Runs before the base fixture is torn down and also after a failed test, so no temporary
    // folder is left behind.
    ~WavFileTest() override { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

TEST_F(WavFileTest, ReadsSamplesMixedDownToOneChannel) {
    // Six values in two channels make three frames. The first averages to (16384 - 8192) / 2 =
    // 4096, and 4096 / 32768 = 0.125; the last has both channels at the minimum, which gives -1.
    WriteWav16(folder() / "pair.wav", 22050, 2, {16384, -8192, 16384, -8192, -32768, -32768});
    const Engine::WavSound sound = Engine::ReadWavFile(folder() / "pair.wav");
    EXPECT_EQ(sound.sampleRate, 22050);
    ASSERT_EQ(sound.samples.size(), 3u);
    EXPECT_FLOAT_EQ(sound.samples[0], 0.125f);
    EXPECT_FLOAT_EQ(sound.samples[2], -1);
}

TEST_F(WavFileTest, ReportsFilesItCannotRead) {
    { std::ofstream(folder() / "text.wav") << "hello, this is no sound at all"; }
    EXPECT_THROW(
        {
            try {
                Engine::ReadWavFile(folder() / "text.wav");
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("text.wav: not a WAV file"), std::string::npos);
                // Rethrown so that the surrounding EXPECT_THROW still sees the exception after its
                // message has been checked.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(Engine::ReadWavFile(folder() / "missing.wav"), std::runtime_error);
}

TEST_F(WavFileTest, AClipReadsItsFileFromTheContentFolderAndPlaysAtItsRate) {
    std::filesystem::create_directories(folder() / "sounds");
    std::vector<std::int16_t> values(11025, 8192);  // half a second at 22050 Hz
    WriteWav16(folder() / "sounds" / "hum.wav", 22050, 1, values);
    // The open database supplies the folder that the clip's relative path is resolved against.
    Engine::ContentDatabase::Open(engine(), folder());

    auto& clip = engine().CreateAsset<Engine::AudioClip>("Hum");
    clip.SetFile("sounds/hum.wav");
    EXPECT_EQ(clip.sampleRate(), 22050);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);

    Engine::AudioSource& source = Source();
    source.PlayOneShot(&clip);
    // The output runs at 44100 Hz. Without rate conversion the 11025 samples would be over after
    // 0.25 s, so still playing at 0.45 s and ended at 0.55 s shows the file's own rate is kept.
    // The peak is 8192 / 32768 = 0.25.
    RunFor(0.45f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(Peak(), 0.25f, 1e-4f);
    RunFor(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(WavFileTest, AClipThatCannotBeMadeIsReportedAndSilent) {
    auto& clip = engine().CreateAsset<Engine::AudioClip>("Gone");
    clip.SetFile((folder() / "gone.wav").string());
    EXPECT_TRUE(clip.samples().empty());
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "gone.wav: cannot be opened"));

    Engine::AudioSource& source = Source();
    // A clip without samples may be played; it makes no sound and leaves no voice running.
    source.PlayOneShot(&clip);
    Tick();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Peak(), 0);
}

}  // namespace
