/*
 * Renders a recipe to samples: SynthesizeClip checks the ranges, then takes each value from a
 * running phase or a noise generator and scales it by the volume and the envelope at that moment.
 * Phase, noise state and filter level carry over from sample to sample, so samples have to be made
 * in order. The noise depends on the seed alone, so a recipe sounds the same each time.
 */
#include "Engine/Audio/AudioClipRecipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The envelope level at `time` seconds into a sound of `duration`; when the
// stages do not fit, they shrink in proportion.
float EnvelopeAt(const AudioClipRecipe& recipe, float time, float duration) {
    float attack = std::max(recipe.attack, 0.0f);
    float decay = std::max(recipe.decay, 0.0f);
    float release = std::max(recipe.release, 0.0f);
    const float stages = attack + decay + release;
    // Stages of 0.1, 0.1 and 0.2 in a sound of 0.2 are halved to 0.05, 0.05 and 0.1, which fills
    // it exactly.
    if (stages > duration && stages > 0) {
        const float shrink = duration / stages;
        attack *= shrink;
        decay *= shrink;
        release *= shrink;
    }
    const float sustain = std::clamp(recipe.sustain, 0.0f, 1.0f);
    float level = sustain;
    // A stage of length 0 never passes its comparison, so neither division here can be by zero.
    if (time < attack) {
        level = time / attack;
    } else if (time < attack + decay) {
        level = 1 + (sustain - 1) * (time - attack) / decay;
    }
    const float releaseStart = duration - release;
    // Scales the current level instead of replacing it, so the fade starts without a jump.
    if (time > releaseStart && release > 0) level *= std::max(0.0f, (duration - time) / release);
    return level;
}

float Wave(Waveform waveform, double phase) {
    // The fraction of the current turn: a phase of 1.5 turns gives 0.5.
    const double cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
    switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(phase));
    case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Sawtooth: return static_cast<float>(2 * cycle - 1);
    case Waveform::Noise: break;
    }
    return 0;
}

}  // namespace

std::vector<float> SynthesizeClip(const AudioClipRecipe& recipe, int sampleRate) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(recipe.duration >= 0 && recipe.duration <= 60)) {
        throw std::invalid_argument("a clip's duration must be 0 to 60 seconds, not " +
                                    std::to_string(recipe.duration));
    }
    if (!(recipe.frequency >= 0) || !(recipe.endFrequency >= 0)) {
        throw std::invalid_argument("a clip's frequencies must not be negative");
    }
    const auto count = static_cast<std::size_t>(std::lround(recipe.duration * static_cast<float>(sampleRate)));
    std::vector<float> samples(count);
    const double start = recipe.frequency;
    const double end = recipe.endFrequency > 0 ? recipe.endFrequency : recipe.frequency;
    const float volume = std::clamp(recipe.volume, 0.0f, 1.0f);
    double phase = 0;
    // The added 1 gives seed 0 a nonzero state; the shifts below would never leave zero.
    std::uint32_t noise = static_cast<std::uint32_t>(recipe.seed) * 2654435761u + 1u;
    float filtered = 0;
    // The share of the gap to the new value that the filter closes per sample, about 0.061 for 440
    // at 44100. It comes from the start frequency, so a glide does not move the cut-off.
    const float smoothing =
        static_cast<float>(1 - std::exp(-kTwoPi * std::max(start, 1.0) / static_cast<double>(sampleRate)));
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last sample exactly on the end frequency; a single sample
        // would divide by zero.
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
        // A glide even in pitch: the frequency changes by equal ratios.
        const double frequency = (start > 0 && end > 0) ? start * std::pow(end / start, progress)
                                                        : start + (end - start) * progress;
        float value;
        if (recipe.waveform == Waveform::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const float white = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            filtered += smoothing * (white - filtered);
            value = filtered;
        } else {
            value = Wave(recipe.waveform, phase);
            // Adding up the phase keeps the wave continuous while the frequency glides.
            phase += kTwoPi * frequency / sampleRate;
        }
        const float time = static_cast<float>(i) / static_cast<float>(sampleRate);
        samples[i] = std::clamp(value * volume * EnvelopeAt(recipe, time, recipe.duration), -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace Engine
