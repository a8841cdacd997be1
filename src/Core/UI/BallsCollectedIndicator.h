#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

#include <vector>

namespace Engine {
struct Rect;
class Camera;
class RectTransform;
class Text;
}  // namespace Engine

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Rubber {
class Pin;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::UI::Animations {
class ScaleAnimation;
}

namespace Core::UI {

// "collected/needed" beside the bin; it shrinks away once the level is won.
// It sits at `_uiDelta` from the bin's screen point (below it), unless it
// would cover one of `_keepClearOf` (the HUD's buttons), a pin of the level
// or leave the screen; then it takes the first of `_otherPlacements` (offsets
// from the same point, in pixels) that is clear.
class BallsCollectedIndicator : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager, Engine::Camera* camera, Animations::ScaleAnimation* scaleAnimation);
    void Awake() override;
    // Follows its world object's screen point (after a resize, for instance).
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(BallsCollectedIndicator)
    void Place();
    bool IsClear(const Engine::Rect& placed) const;
    void Refresh();

    Engine::Ref<Engine::Text> _tmpText;
    Engine::Vector3 _uiDelta;
    std::vector<Engine::Ref<Engine::RectTransform>> _keepClearOf;
    std::vector<Engine::Vector3> _otherPlacements;
    // The level's pins, found once.
    std::vector<Engine::Ref<Rubber::Pin>> _pins;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Animations::ScaleAnimation> _scaleAnimation;
};

}  // namespace Core::UI
