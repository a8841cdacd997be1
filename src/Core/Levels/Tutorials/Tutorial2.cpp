/*
 * Plays a timed opening that ends in an endless tapping finger, and ends it all on the first click
 * of the hint button. Three sequences share the work: the opening, held under its own id, the tap
 * loop, under the base class's finger-loop id, and a closing fade. The click can come during
 * either of the first two, so its handler stops both before the cannon comes back.
 */
#include "Core/Levels/Tutorials/Tutorial2.h"

#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/UI/HintButton.h"
#include "Core/UI/TutorialVisuals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/Tweening/UITweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Core::Levels::Tutorials {
namespace {

// The middle of a UI element on screen, whatever its pivot.
Engine::Vector3 CentreOf(const Engine::Transform& transform) {
    // An element without a rectangle has no corners to average, so its position stands in.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform);
    if (rect == nullptr) return transform.position();
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite: (100, 50) and (300, 150) give the middle (200,
    // 100).
    return (corners[0] + corners[2]) / 2.0f;
}

}  // namespace

void Tutorial2::StartTutorial() {
    _levelManager->LevelHints()->SetHints(_hintsToGive);
    _fingerImage = _tutorialVisuals->FingerImage();
    _fingerImage->sceneObject().SetActive(false);
    _tutorialVisuals->HoldToShootText()->SetActive(false);
    _hintButton = _tutorialVisuals->HintButton();
    _hintButton->sceneObject().SetActive(true);
    DisableCannon();
    // Subscribed before the opening starts, so a click during the wait counts too.
    _hintButton->Clicked.Subscribe(this, &Tutorial2::OnHintButtonClicked);

    Engine::Image& backdrop = *_tutorialVisuals->BlackBack();
    backdrop.sceneObject().SetActive(true);
    // The backdrop is active but transparent from the start, so the later fade has an image to
    // work on and nothing darkens early.
    backdrop.SetAlpha(0.0f);
    // Placed once, while the finger is still hidden; the tap loop changes only its sprite.
    _fingerImage->transform().SetPosition(CentreOf(_hintButton->transform()));

    // With the defaults the finger appears after 1.5 + 0.4 = 1.9 seconds.
    Engine::Tweening::CreateSequence()
        .AppendInterval(_waitDuration)
        .Append(Engine::Tweening::FadeTo(backdrop, _fadeAlpha, _fadeDuration))
        .AppendCallback([this] {
            _fingerImage->sceneObject().SetActive(true);
            StartTapLoop();
        })
        .SetId(&_openingId)
        .SetLink(*this);
}

void Tutorial2::StartTapLoop() {
    Engine::Tweening::CreateSequence()
        .AppendCallback([this] { _fingerImage->SetSprite(_fingerIdle.get()); })
        .AppendInterval(_fingerStayDuration)
        .AppendCallback([this] { _fingerImage->SetSprite(_fingerTap.get()); })
        .AppendInterval(_fingerStayDuration)
        .AppendInterval(_fingerStayDuration)
        .SetLoops(-1)
        .SetId(FingerLoopId())
        .SetLink(*this);
}

void Tutorial2::OnHintButtonClicked() {
    // Unsubscribing first means a second click during the closing fade cannot start another one.
    _hintButton->Clicked.Unsubscribe(this, &Tutorial2::OnHintButtonClicked);
    // Left running, the opening would fade the backdrop against the closing fade and then show the
    // finger again.
    Engine::Tweening::Kill(&_openingId);
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::FadeTo(*_tutorialVisuals->BlackBack(), 0.0f, _fadeDuration))
        .AppendCallback([this] { HideBackdropAndButton(); })
        .SetLink(*this);
    StopFingerLoop();
    _fingerImage->sceneObject().SetActive(false);
    EnableCannon();
}

// Runs at the end of the closing fade, so button and backdrop stay active until then, while the
// cannon already works.
void Tutorial2::HideBackdropAndButton() {
    _hintButton->sceneObject().SetActive(false);
    _tutorialVisuals->BlackBack()->sceneObject().SetActive(false);
}

// Covers a level that ends before the button was clicked.
void Tutorial2::OnDestroy() {
    if (_hintButton) _hintButton->Clicked.Unsubscribe(this, &Tutorial2::OnHintButtonClicked);
}

}  // namespace Core::Levels::Tutorials

using Core::Levels::Tutorials::Tutorial2;

ENGINE_REGISTER_TYPE(Tutorial2, "Core.Levels.Tutorials.Tutorial2")
    .Base<Core::Levels::Tutorials::TutorialBase>()
    .Field("_waitDuration", &Tutorial2::_waitDuration)
    .Field("_fadeDuration", &Tutorial2::_fadeDuration)
    .Field("_fadeAlpha", &Tutorial2::_fadeAlpha)
    .Field("_hintsToGive", &Tutorial2::_hintsToGive);
