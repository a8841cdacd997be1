/*
 * Keeps a pool of voices and mixes them into stereo blocks for an exchangeable backend. Play fills
 * a voice and tells the backend about it; Render then asks the backend how many frames it wants,
 * mixes that many and submits them. Source settings are read anew for each block, so changes reach
 * sounds that already play. A voice ends by clearing its playing flag, and its slot is used again
 * later.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Core/Time.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime&) : backend_(std::make_unique<SilentAudioBackend>()) {
    voices_.reserve(64);
    buffer_.reserve(8192);
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open();
    if (!device) return false;
    SetBackend(std::move(device));
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Null is ignored, so there is a backend at all times. Voices are untouched by the switch and
    // carry on from their positions.
    if (backend) backend_ = std::move(backend);
}

SilentAudioBackend* AudioSystem::silentBackend() { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

void AudioSystem::Play(AudioSource& source, AudioClip& clip, float volumeScale, bool oneShot) {
    if (!oneShot) {
        for (Voice& voice : voices_) {
            // One-shots of the same source are passed over, so they ring on.
            if (voice.playing && !voice.oneShot && voice.source.get() == &source) voice.playing = false;
        }
    }
    // A finished slot is taken before the vector grows, so its size follows the largest number of
    // simultaneous sounds.
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.playing; });
    Voice& voice = free != voices_.end() ? *free : voices_.emplace_back();
    voice.source.Reset(&source);
    voice.clip.Reset(&clip);
    voice.position = 0;
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
    voice.playing = true;
    clip.samples();  // made now rather than in the middle of mixing

    PlayRecord record;
    record.clip = voice.clip;
    record.source = voice.source;
    record.time = Time::time();
    record.frame = Time::frameCount();
    record.pitch = source.pitch();
    // The recorded volume leaves out the output group and mixer.
    record.volume = source.volume() * volumeScale;
    record.oneShot = oneShot;
    backend_->OnPlay(record);
}

// Ends one-shots as well as the main voice, and drops the references at once rather than at the
// next Mix.
void AudioSystem::Stop(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.playing && voice.source.get() == &source) {
            voice.playing = false;
            voice.source.Reset();
            voice.clip.Reset();
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&source](const Voice& voice) { return voice.playing && voice.source.get() == &source; });
}

int AudioSystem::playingVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

void AudioSystem::MixVoice(Voice& voice, std::span<float> output) {
    AudioSource* source = voice.source.get();
    AudioClip* clip = voice.clip.get();
    // A voice whose source or clip is gone ends here, as does one whose source was switched off.
    if (source == nullptr || clip == nullptr || !source->isActiveAndEnabled()) {
        voice.playing = false;
        return;
    }
    const std::vector<float>& samples = clip->samples();
    const double count = static_cast<double>(samples.size());
    if (samples.empty()) {
        voice.playing = false;
        return;
    }
    // Clip samples to advance per output frame: a 22050 Hz clip on a 44100 Hz backend at pitch 2
    // gives 0.5 * 2 = 1. Pitch 0 holds the position, so the voice never ends by itself.
    const double step =
        static_cast<double>(clip->sampleRate()) / backend_->sampleRate() * std::max(source->pitch(), 0.0f);
    const float gain = std::max(source->volume(), 0.0f) * voice.volumeScale * source->outputGain();
    const bool loop = !voice.oneShot && source->loop();
    const std::size_t frames = output.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (voice.position >= count) {
            if (!loop) {
                voice.playing = false;
                return;
            }
            // The remainder is kept so that a loop does not drift: position 1000.5 in 1000 samples
            // resumes at 0.5.
            voice.position = std::fmod(voice.position, count);
        }
        // A muted voice skips only the output; its position still advances, so it is in the right
        // place when it becomes audible.
        if (gain > 0) {
            const auto index = static_cast<std::size_t>(voice.position);
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            // The last sample blends into the first when looping and into itself otherwise, which
            // avoids reading past the end.
            const std::size_t next = index + 1 < samples.size() ? index + 1 : (loop ? 0 : index);
            const float value = (samples[index] + (samples[next] - samples[index]) * fraction) * gain;
            output[frame * 2] += value;
            output[frame * 2 + 1] += value;
        }
        voice.position += step;
    }
}

void AudioSystem::Mix(std::span<float> output) {
    for (Voice& voice : voices_) {
        if (voice.playing) MixVoice(voice, output);
        if (!voice.playing) {
            voice.source.Reset();
            voice.clip.Reset();
        }
    }
    // Limiting waits until all voices are summed: 0.8 + 0.7 becomes 1, while 0.8 + 0.7 - 0.6 stays
    // 0.9.
    for (float& value : output) value = std::clamp(value, -1.0f, 1.0f);
}

void AudioSystem::Render() {
    const int frames = backend_->FramesToMix(Time::unscaledDeltaTime());
    if (frames <= 0) return;
    // Mix adds to what it is given, so the block must start at zero.
    buffer_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    Mix(buffer_);
    backend_->Submit(buffer_);
}

}  // namespace Engine
