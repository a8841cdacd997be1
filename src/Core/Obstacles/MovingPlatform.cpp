/*
 * Sets the moving part on its starting edge and leaves the rest to one endless tween sequence
 * built on Awake. Nothing is updated per frame, and the fields are read only at that moment, so
 * later changes to them do not reach the running motion.
 */
#include "Core/Obstacles/MovingPlatform.h"

#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::Obstacles {

void MovingPlatform::Awake() {
    // Another stored side value leaves the part where it is.
    if (_startSide != Side::Left && _startSide != Side::Right) return;
    const float from = _startSide == Side::Left ? _leftEdge : _rightEdge;
    const float to = _startSide == Side::Left ? _rightEdge : _leftEdge;
    Engine::Transform& part = *_movingPart;
    const Engine::Vector3 start = part.localPosition();
    // Only x is replaced; the height and depth set in the scene are kept.
    part.SetLocalPosition({from, start.y, start.z});
    // The move duration covers the way there and back. By default each way takes 1 second and each
    // rest 0.5, so a round lasts 3 seconds.
    const float half = _moveDuration / 2.0f;
    // The round ends at the edge it began from, so restarting causes no jump.
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::LocalMoveX(part, to, half).SetEase(Kestrow::Easing::Ease::Linear))
        .AppendInterval(_stayDuration)
        .Append(Engine::Tweening::LocalMoveX(part, from, half).SetEase(Kestrow::Easing::Ease::Linear))
        .AppendInterval(_stayDuration)
        .SetLoops(-1, Engine::Tweening::LoopType::Restart);
}

}  // namespace Core::Obstacles

using Core::Obstacles::MovingPlatform;

// Registered so that the start side can be stored as a named value.
ENGINE_REGISTER_TYPE(MovingPlatform::Side, "Core.Obstacles.MovingPlatform.Side")
    .Value("Left", MovingPlatform::Side::Left)
    .Value("Right", MovingPlatform::Side::Right);

ENGINE_REGISTER_TYPE(MovingPlatform, "Core.Obstacles.MovingPlatform")
    .Base<Engine::ScriptedComponent>()
    .Field("_startSide", &MovingPlatform::_startSide)
    .Field("_movingPart", &MovingPlatform::_movingPart)
    .Field("_moveDuration", &MovingPlatform::_moveDuration)
    .Field("_stayDuration", &MovingPlatform::_stayDuration)
    .Field("_leftEdge", &MovingPlatform::_leftEdge)
    .Field("_rightEdge", &MovingPlatform::_rightEdge);
