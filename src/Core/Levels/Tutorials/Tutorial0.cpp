/*
 * Runs a lesson in two stages, with the connection between the two pins as the switch.
 * StartTutorial turns slicing and the cannon off and loops the finger from pin to pin; Update
 * polls the pins and, once they are joined, gives the cannon back and starts the hold-to-shoot
 * animation.
 */
#include "Core/Levels/Tutorials/Tutorial0.h"

#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/UI/TutorialVisuals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Core::Levels::Tutorials {

void Tutorial0::StartTutorial() {
    _rubberSliceCollider->sceneObject().SetActive(false);
    // Set before StartGlideLoop, which dereferences the finger image at once.
    _fingerImage = _tutorialVisuals->FingerImage();
    _fingerImage->sceneObject().SetActive(true);
    _tutorialVisuals->HoldToShootText()->SetActive(false);
    DisableCannon();
    StartGlideLoop(pin0->AttachPoint(), pin1->AttachPoint(), _fingerMoveDuration);
}

void Tutorial0::Update() {
    // The flag makes the switch happen once; without it each frame after the connection would
    // start another endless sequence.
    if (_isRubberPlaced || !pin0->HasConnected(pin1.get())) return;
    StopFingerLoop();
    _tutorialVisuals->HoldToShootText()->SetActive(true);
    _fingerImage->sceneObject().SetActive(false);
    EnableCannon();
    _isRubberPlaced = true;
    ShowHoldToShoot();
}

// This loop carries no finger-loop id, so StopFingerLoop does not end it; it is tied to this
// component by its link. With the default stay of 0.5 the sprite changes every half second.
void Tutorial0::ShowHoldToShoot() {
    Engine::Tweening::CreateSequence()
        .AppendCallback([this] { _tutorialVisuals->HoldToShootFinger()->SetSprite(_fingerIdle.get()); })
        .AppendInterval(_fingerStayDuration)
        .AppendCallback([this] { _tutorialVisuals->HoldToShootFinger()->SetSprite(_fingerTap.get()); })
        .AppendInterval(_fingerStayDuration)
        .SetLoops(-1)
        .SetLink(*this);
}

}  // namespace Core::Levels::Tutorials

using Core::Levels::Tutorials::Tutorial0;

ENGINE_REGISTER_TYPE(Tutorial0, "Core.Levels.Tutorials.Tutorial0")
    .Base<Core::Levels::Tutorials::TutorialBase>()
    .Field("pin0", &Tutorial0::pin0)
    .Field("pin1", &Tutorial0::pin1)
    .Field("_fingerMoveDuration", &Tutorial0::_fingerMoveDuration);
