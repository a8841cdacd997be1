/*
 * Shows a slicing stroke over an existing band and waits for the slice event. StartTutorial turns
 * the cannon off and starts the finger loop; the event handler ends the loop and gives the cannon
 * back. The subscription follows enabling and disabling, so the slice collider must be injected
 * before OnEnable.
 */
#include "Core/Levels/Tutorials/Tutorial1.h"

#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/UI/TutorialVisuals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"

namespace Core::Levels::Tutorials {

void Tutorial1::OnEnable() { _rubberSliceCollider->SliceTriggerEntered.Subscribe(this, &Tutorial1::OnSliceTriggerEntered); }

// The collider may already be gone when the scene is torn down, hence the check.
void Tutorial1::OnDisable() {
    if (_rubberSliceCollider) {
        _rubberSliceCollider->SliceTriggerEntered.Unsubscribe(this, &Tutorial1::OnSliceTriggerEntered);
    }
}

void Tutorial1::StartTutorial() {
    _fingerImage = _tutorialVisuals->FingerImage();
    _fingerImage->sceneObject().SetActive(true);
    _tutorialVisuals->HoldToShootText()->SetActive(false);
    DisableCannon();

    // A stroke across the middle of the band, at right angles to it.
    const Engine::Vector3 a = pin0->AttachPoint();
    const Engine::Vector3 b = pin1->AttachPoint();
    const Engine::Vector3 middle = (a + b) / 2.0f;
    // Normalizing keeps the stroke's length independent of the band's. With forward along +z, pins
    // at (0, 0) and (100, 0) give across = (0, 1), so at distance 80 the finger moves from (50,
    // 80) to (50, -80).
    const Engine::Vector3 across = Engine::Vector3::Cross((a - b).normalized(), Engine::Vector3::forward);
    StartGlideLoop(middle + across * _sliceDistance, middle - across * _sliceDistance, _fingerMoveDuration);
}

// It stays subscribed after the first slice, so later slices request the same end state again.
void Tutorial1::OnSliceTriggerEntered(Rubber::SliceCollider*) {
    StopFingerLoop();
    _fingerImage->sceneObject().SetActive(false);
    EnableCannon();
}

}  // namespace Core::Levels::Tutorials

using Core::Levels::Tutorials::Tutorial1;

ENGINE_REGISTER_TYPE(Tutorial1, "Core.Levels.Tutorials.Tutorial1")
    .Base<Core::Levels::Tutorials::TutorialBase>()
    .Field("pin0", &Tutorial1::pin0)
    .Field("pin1", &Tutorial1::pin1)
    .Field("_fingerMoveDuration", &Tutorial1::_fingerMoveDuration)
    .Field("_sliceDistance", &Tutorial1::_sliceDistance);
