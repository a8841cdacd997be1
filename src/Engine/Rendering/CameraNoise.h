#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// The shake of a virtual camera: a smooth wobble of the view's position and
// rotation. amplitudeGain scales it (0, the default, keeps the view still;
// effects such as a camera shake raise it), frequencyGain speeds it up. The
// wobble follows game time, so a run with the same frames shakes the same.
class CameraNoise : public Behaviour {
public:
    float amplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    float frequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

    // The view's offset (camera space, world units) and turn at `time`.
    void Sample(float time, Vector3& offset, Quaternion& turn) const;

private:
    ENGINE_REFLECT(CameraNoise)

    float amplitudeGain_ = 0;
    float frequencyGain_ = 1;
    Vector3 positionAmplitude_{0.12f, 0.12f, 0};  // world units at gain 1
    Vector3 rotationAmplitude_{0.5f, 0.5f, 1};    // degrees about x, y, z at gain 1
};

}  // namespace Engine
