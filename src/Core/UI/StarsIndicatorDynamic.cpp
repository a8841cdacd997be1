/*
 * Keeps the star row over the ball bin and refreshes it from the level's runtime star count
 * whenever a ball is collected. Awake caches the bin, places the row and hides it; the first
 * positive count shows it again. A win or a loss sets a flag that freezes the row from then on.
 */
#include "Core/UI/StarsIndicatorDynamic.h"

#include "Core/UI/ScreenAnchor.h"

#include <cmath>

#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/UI/Image.h"

namespace Core::UI {

void StarsIndicatorDynamic::Construct(Engine::Camera* camera, Levels::LevelManager* levelManager) {
    _camera = camera;
    _levelManager = levelManager;
}

void StarsIndicatorDynamic::Awake() {
    // LateUpdate reads _ballBin, so the bin must be cached before the direct call below.
    _ballBin = _levelManager->BallBin();
    LateUpdate();
    sceneObject().SetActive(false);
    // Subscriptions last from Awake to OnDestroy rather than following enable and disable, because
    // the hidden object must still hear the ball that shows it.
    _ballBin->BallCollected.Subscribe(this, &StarsIndicatorDynamic::OnBallCollected);
    _levelManager->LevelWin.Subscribe(this, &StarsIndicatorDynamic::OnLevelEnded);
    _levelManager->LevelLose.Subscribe(this, &StarsIndicatorDynamic::OnLevelEnded);
}

void StarsIndicatorDynamic::LateUpdate() {
    PlaceAtScreenPointOf(transform(), *_camera, _ballBin->transform().position(), _uiDelta);
}

void StarsIndicatorDynamic::OnDestroy() {
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &StarsIndicatorDynamic::OnBallCollected);
    if (_levelManager) {
        _levelManager->LevelWin.Unsubscribe(this, &StarsIndicatorDynamic::OnLevelEnded);
        _levelManager->LevelLose.Unsubscribe(this, &StarsIndicatorDynamic::OnLevelEnded);
    }
}

void StarsIndicatorDynamic::OnLevelEnded() { _isLevelEnded = true; }

void StarsIndicatorDynamic::OnBallCollected() {
    // Balls that land after the end would show the stars again over the level's screens.
    if (_isLevelEnded) return;
    const float x = _levelManager->GetRuntimeStarCount();
    if (x <= 0.0f) return;
    sceneObject().SetActive(true);
    // A count of 1.4 gives n = 2: two stars are shown and the second is the one being filled.
    const int n = static_cast<int>(std::ceil(x));
    for (int i = 0; i < n && i < static_cast<int>(stars.size()); ++i) stars[static_cast<std::size_t>(i)]->sceneObject().SetActive(true);
    Engine::Image& last = *stars[static_cast<std::size_t>(n - 1)];
    // True only for a whole count: 2.0 pulses the second star, 1.4 pulses none.
    if (n == static_cast<int>(x) && n >= 1) {
        if (!_starsMaxReached) Pulse(last);
        // Set after the pulse, so the row's last star pulses once and later balls do not repeat
        // it.
        if (n == static_cast<int>(stars.size())) _starsMaxReached = true;
    }
    // Subtracting ceil(x) - 1 instead of floor(x) fills the star on a whole count: 2.0 gives 1,
    // not 0, while 1.4 gives 0.4.
    last.SetFillAmount(x - (std::ceil(x) - 1.0f));
}

void StarsIndicatorDynamic::Pulse(Engine::Image& star) const {
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::ScaleTo(star.transform(), _scaledStar, _scaleDuration))
        .Append(Engine::Tweening::ScaleTo(star.transform(), 1.0f, _scaleDuration));
}

}  // namespace Core::UI

using Core::UI::StarsIndicatorDynamic;

ENGINE_REGISTER_TYPE(StarsIndicatorDynamic, "Core.UI.StarsIndicatorDynamic")
    .Base<Engine::ScriptedComponent>()
    .Field("stars", &StarsIndicatorDynamic::stars)
    .Field("_uiDelta", &StarsIndicatorDynamic::_uiDelta)
    .Field("_scaledStar", &StarsIndicatorDynamic::_scaledStar)
    .Field("_scaleDuration", &StarsIndicatorDynamic::_scaleDuration)
    .Method("Construct", &StarsIndicatorDynamic::Construct);
