/*
 * Converts decibels to an amplitude factor, so -20 dB gives 0.1.
 */
#include "Engine/Audio/Decibels.h"

#include <cmath>

namespace Engine {

float DecibelsToGain(float decibels) {
    // Written as a negation so that NaN is silent too.
    if (!(decibels > kSilenceDecibels)) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Engine
