#pragma once

namespace Engine {

// The quietest level in decibels; at or below it a sound is silent.
inline constexpr float kSilenceDecibels = -80.0f;

// The linear gain of a level in decibels (0 dB is 1); 0 at or below -80 dB.
float DecibelsToGain(float decibels);

}  // namespace Engine
