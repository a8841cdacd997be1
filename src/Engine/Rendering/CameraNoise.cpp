/*
 * Computes a view offset and turn purely from the time passed in, so equal times and settings give
 * equal results. Each axis samples Wobble() with its own frequency and phase, which keeps the axes
 * from moving in step.
 */
#include "Engine/Rendering/CameraNoise.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {
namespace {

// A smooth wobble in [-1, 1] from two sines of unrelated frequencies.
float Wobble(float time, float frequency, float phase) {
    const float angle = 2 * Mathf::PI * frequency * time + phase;
    // The weights add up to 1, which bounds the sum.
    return 0.65f * std::sin(angle) + 0.35f * std::sin(2.31f * angle + 1.7f * phase);
}

}  // namespace

void CameraNoise::Sample(float time, Vector3& offset, Quaternion& turn) const {
    if (amplitudeGain_ == 0) {
        offset = Vector3::zero;
        turn = Quaternion::identity;
        return;
    }
    // The gain multiplies the absolute time, so changing it while the view shakes makes the wobble
    // jump to another point.
    const float t = time * frequencyGain_;
    offset = Vector3{positionAmplitude_.x * Wobble(t, 7.3f, 0.0f), positionAmplitude_.y * Wobble(t, 8.9f, 2.1f),
                     positionAmplitude_.z * Wobble(t, 6.1f, 4.2f)} *
             amplitudeGain_;
    // The gain scales the angles before the quaternion is built.
    turn = Quaternion::Euler(rotationAmplitude_.x * Wobble(t, 5.7f, 1.3f) * amplitudeGain_,
                             rotationAmplitude_.y * Wobble(t, 6.7f, 3.4f) * amplitudeGain_,
                             rotationAmplitude_.z * Wobble(t, 4.9f, 5.5f) * amplitudeGain_);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::CameraNoise, "Engine.CameraNoise")
    .Base<Engine::Behaviour>()
    .Field("amplitudeGain", &Engine::CameraNoise::amplitudeGain_)
    .Field("frequencyGain", &Engine::CameraNoise::frequencyGain_)
    .Field("positionAmplitude", &Engine::CameraNoise::positionAmplitude_)
    .Field("rotationAmplitude", &Engine::CameraNoise::rotationAmplitude_);
