#pragma once

#include "Core/Levels/Tutorials/TutorialBase.h"

namespace Core::Rubber {
class Pin;
}

namespace Core::Levels::Tutorials {

// Teaches stretching a band from `pin0` to `pin1`, then holding to shoot.
// Slicing stays off for the whole attempt, and the cannon stays off until
// that band is placed.
class Tutorial0 : public TutorialBase {
public:
    Engine::Ref<Rubber::Pin> pin0;
    Engine::Ref<Rubber::Pin> pin1;

    void Update() override;

protected:
    void StartTutorial() override;

private:
    ENGINE_REFLECT(Tutorial0)
    void ShowHoldToShoot();

    float _fingerMoveDuration = 1.0f;
    bool _isRubberPlaced = false;
};

}  // namespace Core::Levels::Tutorials
