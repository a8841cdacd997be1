/*
 * Plays a short squash on the cannon's transform each time the spawner raises BallSpawned.
 * Construct must supply the spawner before OnEnable subscribes to it.
 */
#include "Core/Animations/CannonAnimation.h"

#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Animations {

void CannonAnimation::Construct(BallHandling::BallSpawner* ballSpawner) { _ballSpawner = ballSpawner; }

void CannonAnimation::OnEnable() { _ballSpawner->BallSpawned.Subscribe(this, &CannonAnimation::OnBallSpawned); }

void CannonAnimation::OnDisable() {
    if (_ballSpawner) _ballSpawner->BallSpawned.Unsubscribe(this, &CannonAnimation::OnBallSpawned);
}

void CannonAnimation::OnBallSpawned() {
    // The appended tweens run one after the other: with the defaults, x goes from 1 to 0.7 in 0.2
    // seconds and back in another 0.2. The way back ends at a fixed 1.0, so the transform must
    // rest at that x scale. The sequence is not stored, so OnDisable stops new squashes but does
    // not cancel a running one.
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::ScaleX(*_cannonTransform, _compressedScale, _scaleDuration))
        .Append(Engine::Tweening::ScaleX(*_cannonTransform, 1.0f, _scaleDuration));
}

}  // namespace Core::Animations

using Core::Animations::CannonAnimation;

ENGINE_REGISTER_TYPE(CannonAnimation, "Core.Animations.CannonAnimation")
    .Base<Engine::ScriptedComponent>()
    .Field("_cannonTransform", &CannonAnimation::_cannonTransform)
    .Field("_compressedScale", &CannonAnimation::_compressedScale)
    .Field("_scaleDuration", &CannonAnimation::_scaleDuration)
    .Method("Construct", &CannonAnimation::Construct);
