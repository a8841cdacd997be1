/*
 * Holds what the tutorials share: the injected scene objects, the start order, the cannon switch
 * and the finger loop. Construct must run before Start, which activates the visuals and then hands
 * over to the derived StartTutorial. A derived class sets the finger image before it starts a
 * glide loop, and stops that loop through the same id it was started with.
 */
#include "Core/Levels/Tutorials/TutorialBase.h"

#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/UI/TutorialVisuals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Core::Levels::Tutorials {

void TutorialBase::Construct(LevelManager* levelManager, UI::TutorialVisuals* tutorialVisuals, Engine::Camera* camera,
                             Rubber::RubberSliceCollider* rubberSliceCollider) {
    _levelManager = levelManager;
    _tutorialVisuals = tutorialVisuals;
    _camera = camera;
    _rubberSliceCollider = rubberSliceCollider;
}

// The visuals' root goes active first, so that the parts StartTutorial switches on can show.
void TutorialBase::Start() {
    _tutorialVisuals->sceneObject().SetActive(true);
    StartTutorial();
}

// Depth is dropped: the camera's z is a distance, which has no meaning for a position on the HUD.
Engine::Vector3 TutorialBase::ScreenPointOf(const Engine::Vector3& world) const {
    const Engine::Vector3 screen = _camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

// Looks the spawner up through the level manager on each call, so the manager must already have
// one.
void TutorialBase::DisableCannon() const { _levelManager->BallSpawner()->SetEnabled(false); }

void TutorialBase::EnableCannon() const { _levelManager->BallSpawner()->SetEnabled(true); }

void TutorialBase::StartGlideLoop(const Engine::Vector3& from, const Engine::Vector3& to, float moveDuration) {
    Engine::Image& finger = *_fingerImage;
    // Only the end point is fixed here; if the camera moves later, the start follows it at the
    // next loop and the end does not.
    const Engine::Vector3 end = ScreenPointOf(to);
    // One round with the default stay of 0.5 and a move of 1.0 lasts 0.5 + 0.5 + 1.0 + 0.5 = 2.5
    // seconds. The first callback puts the finger back at the start each round.
    Engine::Tweening::CreateSequence()
        .AppendCallback([this, from] {
            _fingerImage->SetSprite(_fingerIdle.get());
            _fingerImage->transform().SetPosition(ScreenPointOf(from));
        })
        .AppendInterval(_fingerStayDuration)
        .AppendCallback([this] { _fingerImage->SetSprite(_fingerTap.get()); })
        .AppendInterval(_fingerStayDuration)
        .Append(Engine::Tweening::MoveTo(finger.transform(), end, moveDuration))
        .AppendInterval(_fingerStayDuration)
        .SetLoops(-1)
        .SetId(FingerLoopId())
        .SetLink(*this);
}

// Affects only sequences with this tutorial's id; hiding the finger image is left to the caller.
void TutorialBase::StopFingerLoop() const { Engine::Tweening::Kill(FingerLoopId()); }

}  // namespace Core::Levels::Tutorials

using Core::Levels::Tutorials::TutorialBase;

ENGINE_REGISTER_TYPE(TutorialBase, "Core.Levels.Tutorials.TutorialBase")
    .Base<Engine::ScriptedComponent>()
    .Field("_fingerIdle", &TutorialBase::_fingerIdle)
    .Field("_fingerTap", &TutorialBase::_fingerTap)
    .Field("_fingerStayDuration", &TutorialBase::_fingerStayDuration)
    .Method("Construct", &TutorialBase::Construct);
