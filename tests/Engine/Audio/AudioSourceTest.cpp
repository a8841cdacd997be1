/*
 * Plays generated tones through audio sources and checks what is heard, which voices are alive and
 * what was recorded. Most tests use the silent backend, which mixes as frames are ticked and keeps
 * both its output and a record of started sounds, so timing is exact and needs no hardware. The
 * last two tests try to open a sound device, steering SDL through an environment variable that
 * they put back before asserting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AudioTest.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/LogEntry.h"

namespace {

using AudioTests::AudioTest;

class AudioSourceTest : public AudioTest {};

TEST_F(AudioSourceTest, PitchRaisesTheToneAndShortensTheSound) {
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE("pitch " + std::to_string(pitch));
        // Output and record build up over the passes of the loop, so both are emptied to measure
        // this pitch alone.
        backend().ClearOutput();
        backend().ClearRecord();
        Engine::AudioClip& tone = Tone(200, 0.4f);
        Engine::AudioSource& source = Source();
        source.SetClip(&tone);
        source.SetPitch(pitch);
        source.Play();
        RunFor(0.1f);

        ASSERT_EQ(backend().played().size(), 1u);
        EXPECT_EQ(backend().played()[0].pitch, pitch);
        EXPECT_EQ(backend().played()[0].clip.get(), &tone);
        EXPECT_EQ(backend().played()[0].source.get(), &source);
        // 200 Hz crosses zero 400 times a second.
        EXPECT_NEAR(ZeroCrossings(Left()), 40 * pitch, 2);

        const float length = 0.4f / pitch;
        // Stops 0.05 s before the expected end, then goes 0.05 s past it. At pitch 2 the tone
        // lasts 0.2 s: it still plays at 0.15 s and is over at 0.25 s.
        RunFor(length - 0.1f - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, AMixerVolumeOfMinus80DecibelsSilences) {
    auto& mixer = engine().CreateAsset<Engine::AudioMixer>("Mixer");
    mixer.ExposeParameter("Volume");
    auto& group = engine().CreateAsset<Engine::AudioMixerGroup>("Master");
    group.SetAudioMixer(&mixer);
    Engine::AudioSource& source = Source();
    source.SetOutputAudioMixerGroup(&group);
    source.SetClip(&Tone(200, 2, 0.5f));
    source.Play();

    ASSERT_TRUE(mixer.SetFloat("Volume", -80));
    RunFor(0.1f);
    // A muted group does not stop its sources; the voice runs on and is heard again once the
    // volume rises.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Peak(), 0);
    float volume = 1;
    EXPECT_TRUE(mixer.GetFloat("Volume", volume));
    EXPECT_EQ(volume, -80);

    // The tone's own volume is 0.5, so 0 dB leaves a peak of 0.5 and -6.0206 dB halves it to 0.25.
    for (const auto& [decibels, peak] : {std::pair{0.0f, 0.5f}, std::pair{-6.0206f, 0.25f}}) {
        backend().ClearOutput();
        mixer.SetFloat("Volume", decibels);
        RunFor(0.1f);
        EXPECT_NEAR(Peak(), peak, 0.005f);
    }

    // "Master" names the group and was not exposed as a parameter, so setting and getting it both
    // report false.
    EXPECT_FALSE(mixer.SetFloat("Master", 0));
    EXPECT_FALSE(mixer.GetFloat("Master", volume));
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndThePlayedClip) {
    Engine::AudioClip& tone = Tone(200, 0.3f, 0.4f);
    Engine::AudioSource& source = Source();
    source.PlayOneShot(&tone);
    // Three frames are 0.05 s: ten periods of 200 Hz, so the two sounds add up in phase.
    Tick(3);
    source.PlayOneShot(&tone, 1);
    EXPECT_EQ(audio().playingVoices(), 2);
    backend().ClearOutput();
    RunFor(0.1f);
    // Two voices at 0.4 each, in phase, reach 0.8.
    EXPECT_NEAR(Peak(), 0.8f, 0.01f);

    source.SetClip(&tone);
    source.Play();
    source.Play();  // replaces the first Play only
    EXPECT_EQ(audio().playingVoices(), 3);

    // The record lists starts and not living voices: the replaced Play stays in it, giving four
    // entries for three voices.
    ASSERT_EQ(backend().played().size(), 4u);
    EXPECT_TRUE(backend().played()[0].oneShot);
    EXPECT_EQ(backend().played()[0].frame + 3, backend().played()[1].frame);
    EXPECT_FALSE(backend().played()[3].oneShot);

    // The one-shots began at 0 and 0.05 s and the last Play at 0.15 s, each 0.3 s long. At 0.4 s
    // only the Play is left, and at 0.5 s it has ended too.
    RunFor(0.25f);
    EXPECT_TRUE(source.isPlaying());  // the last Play is still going
    EXPECT_EQ(audio().playingVoices(), 1);
    RunFor(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingStoppingAndSwitchingOff) {
    Engine::AudioClip& tone = Tone(200, 0.1f);
    Engine::AudioSource& source = Source();
    source.SetClip(&tone);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(&tone);
    RunFor(0.5f);
    EXPECT_EQ(audio().playingVoices(), 1);  // the loop; the one-shot ended

    source.PlayOneShot(&tone);
    // Stop ends the running one-shot along with the loop.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Playing a disabled source does nothing but log a warning, the only one in this test.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(AudioSourceTest, PlaysOnAwakeWhenItHasAClip) {
    Engine::AudioClip& tone = Tone(200, 0.1f);
    // Built by hand because Source() turns play on awake off. The object is inactive until the
    // clip is set, as waking is the moment that starts it.
    Engine::SceneObject& object = Engine::SceneObject::Create("Jingle");
    object.SetActive(false);
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetClip(&tone);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheSilentBackendMixesAtTheGameFramePace) {
    Tick(60);
    // Sixty frames are one second: 44100 sample frames of two interleaved channels. Silence is
    // mixed too, so the output grows with no source playing.
    EXPECT_EQ(backend().output().size(), 44100u * 2u);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioSourceTest, TheSilentBackendKeepsABoundedRecordOfTheLatestSounds) {
    Engine::AudioClip& tone = Tone(200, 0.01f, 0.1f);
    Engine::AudioSource& source = Source();
    const std::size_t kept = Engine::SilentAudioBackend::kRecordKept;
    for (std::size_t i = 0; i < 5 * kept; ++i) {
        // The volumes are sevenths, from 0 to 6/7, and so never 0.5; that value marks the final
        // sound as the latest. The tone is shorter than one frame, so the occasional tick lets
        // finished voices go.
        source.PlayOneShot(&tone, static_cast<float>(i % 7) / 7);
        if (i % 64 == 0) Tick(1);
    }
    source.PlayOneShot(&tone, 0.5f);
    EXPECT_EQ(backend().playedCount(), 5 * kept + 1);
    EXPECT_GE(backend().played().size(), kept);
    // The record may grow to twice the kept amount before older entries are dropped, so its size
    // lies within a range.
    EXPECT_LE(backend().played().size(), 2 * kept);
    EXPECT_FLOAT_EQ(backend().played().back().volume, 0.5f) << "the latest sound is kept";
}

TEST_F(AudioSourceTest, WithoutASoundDeviceAudioStaysSilentAndSaysSo) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once because setenv may invalidate the pointer from getenv. Afterwards the pointer
    // serves only to tell whether the variable was set.
    const std::string kept = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio().OpenDevice());
    if (previous) setenv("SDL_AUDIODRIVER", kept.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

    // A failed open leaves the silent backend in place, so the fixture's backend() still works
    // below.
    EXPECT_NE(audio().silentBackend(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 1u);
    Engine::AudioSource& source = Source();
    source.PlayOneShot(&Tone(200, 0.1f));
    Tick();
    EXPECT_EQ(backend().played().size(), 1u);
}

TEST_F(AudioSourceTest, TheSoundDeviceTakesTheMixedSound) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool opened = audio().OpenDevice();
    if (previous) setenv("SDL_AUDIODRIVER", kept.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(opened);

    // With a device open there is no silent backend, so backend(), Peak() and Left() must not be
    // used from here on.
    EXPECT_EQ(audio().silentBackend(), nullptr);
    const int ahead = audio().backend().FramesToMix(1.0f / 60);
    // An empty device queue asks for 1/20 s of sound, more than one game frame: at 44100 Hz, 2205
    // frames against 735. Once some ticks have filled the queue, less is asked for.
    EXPECT_EQ(ahead, audio().backend().sampleRate() / 20);
    Engine::AudioSource& source = Source();
    source.PlayOneShot(&Tone(200, 0.1f));
    Tick(3);
    EXPECT_LT(audio().backend().FramesToMix(1.0f / 60), ahead);
}

}  // namespace
