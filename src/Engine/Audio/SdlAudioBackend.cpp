/*
 * Feeds the default sound device through SDL's queue. FramesToMix measures what the queue lacks
 * and Submit appends the block mixed for it. Open starts the SDL audio subsystem and the device,
 * and the destructor releases both in reverse order.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "Engine/Platform/Log.h"

namespace Engine {

namespace {

// One float for each of the two channels, 8 bytes in all.
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request. SDL converts format and channels itself, so
    // kBytesPerFrame stays right, and the obtained rate is the one to mix at.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning(std::string("The audio device cannot be opened (") + SDL_GetError() + "); sound is off");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, obtained.freq));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::FramesToMix(float) {
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
    // At 44100 Hz the target is 2205 frames; with 1200 queued, 1005 are asked for. A fuller queue
    // gives 0.
    const int ahead = sampleRate_ / 20;
    return std::clamp(ahead - queued, 0, ahead);
}

void SdlAudioBackend::Submit(std::span<const float> frames) {
    if (frames.empty()) return;
    if (SDL_QueueAudio(device_, frames.data(), static_cast<Uint32>(frames.size_bytes())) != 0) {
        Log::Debug(std::string("audio queue: ") + SDL_GetError());
    }
}

}  // namespace Engine
