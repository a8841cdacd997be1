/*
 * Makes a clip's samples lazily: changing the recipe or the file only marks the clip stale, and
 * the next read of samples, rate or length runs Make, which synthesises the sound or reads the WAV
 * file. SetSamples stores finished samples and clears the mark, so they last until something marks
 * the clip stale again.
 */
#include "Engine/Audio/AudioClip.h"

#include <exception>

#include "Engine/Audio/WavFile.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

AudioClipRecipe AudioClip::recipe() const {
    return AudioClipRecipe{waveform_, frequency_, endFrequency_, duration_, volume_,
                           attack_,   decay_,     sustain_,      release_,  seed_};
}

void AudioClip::SetRecipe(const AudioClipRecipe& recipe) {
    waveform_ = recipe.waveform;
    frequency_ = recipe.frequency;
    endFrequency_ = recipe.endFrequency;
    duration_ = recipe.duration;
    volume_ = recipe.volume;
    attack_ = recipe.attack;
    decay_ = recipe.decay;
    sustain_ = recipe.sustain;
    release_ = recipe.release;
    seed_ = recipe.seed;
    stale_ = true;
}

void AudioClip::SetFile(std::string file) {
    file_ = std::move(file);
    stale_ = true;
}

void AudioClip::SetSamples(std::vector<float> samples, int sampleRate) {
    samples_ = std::move(samples);
    // A rate of zero or less is replaced, since length() divides by it.
    sampleRate_ = sampleRate > 0 ? sampleRate : kSynthesisRate;
    stale_ = false;
}

// Joins a relative name to the content root only when there is a current runtime whose content
// database has a root; otherwise the path is returned as written.
std::filesystem::path AudioClip::ResolveFile() const {
    const std::filesystem::path path(file_);
    if (path.is_absolute() || !HasCurrent()) return path;
    if (ContentDatabase* content = Current().FindSubsystem<ContentDatabase>(); content && !content->root().empty()) {
        return content->root() / path;
    }
    return path;
}

void AudioClip::Make() {
    // Cleared before the work, so a clip that fails is not tried and logged again on every read
    // but waits for its next change.
    stale_ = false;
    samples_.clear();
    sampleRate_ = kSynthesisRate;
    try {
        // A file name takes precedence; the recipe is used only when there is none.
        if (file_.empty()) {
            samples_ = SynthesizeClip(recipe(), kSynthesisRate);
        } else {
            WavSound sound = ReadWavFile(ResolveFile());
            samples_ = std::move(sound.samples);
            sampleRate_ = sound.sampleRate;
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("AudioClip: ") + error.what(), this);
        samples_.clear();
    }
}

// The reference is to the clip's own buffer, so SetSamples or a later remake changes what the
// caller sees through it.
const std::vector<float>& AudioClip::samples() {
    if (stale_) Make();
    return samples_;
}

int AudioClip::sampleRate() {
    if (stale_) Make();
    return sampleRate_;
}

float AudioClip::length() {
    if (stale_) Make();
    // 8820 samples at 44100 per second give 0.2; a clip that failed has length 0.
    return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Waveform, "Engine.Waveform")
    .Value("Sine", Engine::Waveform::Sine)
    .Value("Square", Engine::Waveform::Square)
    .Value("Triangle", Engine::Waveform::Triangle)
    .Value("Sawtooth", Engine::Waveform::Sawtooth)
    .Value("Noise", Engine::Waveform::Noise);

// The samples, their rate and the stale mark are not listed; only the authored values are.
ENGINE_REGISTER_TYPE(Engine::AudioClip, "Engine.AudioClip")
    .Base<Engine::Asset>()
    .Field("file", &Engine::AudioClip::file_)
    .Field("waveform", &Engine::AudioClip::waveform_)
    .Field("frequency", &Engine::AudioClip::frequency_)
    .Field("endFrequency", &Engine::AudioClip::endFrequency_)
    .Field("duration", &Engine::AudioClip::duration_)
    .Field("volume", &Engine::AudioClip::volume_)
    .Field("attack", &Engine::AudioClip::attack_)
    .Field("decay", &Engine::AudioClip::decay_)
    .Field("sustain", &Engine::AudioClip::sustain_)
    .Field("release", &Engine::AudioClip::release_)
    .Field("seed", &Engine::AudioClip::seed_);
