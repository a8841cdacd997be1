#pragma once

#include "Core/Vibrations/VibrationBase.h"

namespace Core::Rubber {
class RubberSliceCollider;
class SliceCollider;
}  // namespace Core::Rubber

namespace Core::Vibrations {

// A pulse whenever the cutting stroke crosses a band.
class RubberSliceVibration : public VibrationBase {
public:
    void Construct(Rubber::RubberSliceCollider* rubberSliceCollider);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(RubberSliceVibration)
    void OnSliceTriggerEntered(Rubber::SliceCollider* sliceCollider);

    Engine::Ref<Rubber::RubberSliceCollider> _rubberSliceCollider;
};

}  // namespace Core::Vibrations
