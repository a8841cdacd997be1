/*
 * Vibrates for each collected ball until the level is won. Two subscriptions, held while the
 * component is enabled, work together through _isLevelFinished: the win handler sets it and the
 * ball handler checks it.
 */
#include "Core/Vibrations/BallCollectVibration.h"

#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Vibrations {

void BallCollectVibration::Construct(BallHandling::BallBin* ballBin, Levels::LevelManager* levelManager) {
    _ballBin = ballBin;
    _levelManager = levelManager;
}

void BallCollectVibration::OnEnable() {
    _ballBin->BallCollected.Subscribe(this, &BallCollectVibration::OnBallCollected);
    // A win raised while the component is disabled is not noticed, so the flag stays unset in that
    // case.
    _levelManager->LevelWin.Subscribe(this, &BallCollectVibration::OnLevelWin);
}

void BallCollectVibration::OnDisable() {
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallCollectVibration::OnBallCollected);
    if (_levelManager) _levelManager->LevelWin.Unsubscribe(this, &BallCollectVibration::OnLevelWin);
}

void BallCollectVibration::OnBallCollected() {
    if (!_isLevelFinished) Vibrate();
}

// Nothing here clears the flag, and a lost level does not set it.
void BallCollectVibration::OnLevelWin() { _isLevelFinished = true; }

}  // namespace Core::Vibrations

using Core::Vibrations::BallCollectVibration;

ENGINE_REGISTER_TYPE(BallCollectVibration, "Core.Vibrations.BallCollectVibration")
    .Base<Core::Vibrations::VibrationBase>()
    .Method("Construct", &BallCollectVibration::Construct);
