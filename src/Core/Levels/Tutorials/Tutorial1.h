#pragma once

#include "Core/Levels/Tutorials/TutorialBase.h"

namespace Core::Rubber {
class Pin;
class SliceCollider;
}  // namespace Core::Rubber

namespace Core::Levels::Tutorials {

// Teaches slicing: the finger strokes across the middle of the band between
// `pin0` and `pin1`, and the cannon stays off until the first slice of any band.
class Tutorial1 : public TutorialBase {
public:
    Engine::Ref<Rubber::Pin> pin0;
    Engine::Ref<Rubber::Pin> pin1;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void StartTutorial() override;

private:
    ENGINE_REFLECT(Tutorial1)
    void OnSliceTriggerEntered(Rubber::SliceCollider* sliceCollider);

    float _fingerMoveDuration = 1.0f;
    // Half the length of the shown stroke, in world units.
    float _sliceDistance = 80.0f;
};

}  // namespace Core::Levels::Tutorials
