/*
 * Binds accessors to their target and turns them into tween records that the manager plays from
 * its next pass.
 */
#include "Engine/Tweening/TweenFactory.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tweening/TweenManager.h"

namespace Engine::Tweening::detail {

Tween MakeTween(Accessor accessor, const TweenValue& endValue, Blend blend, float duration) {
    // Comes before Create, so a refused duration takes no slot from the pool.
    CheckSeconds(duration, "duration");
    TweenManager& tweens = Current().GetSubsystem<TweenManager>();
    const std::uint32_t index = tweens.Create(RecordKind::Tweener);
    TweenRecord& record = tweens.record(index);
    record.accessor = std::move(accessor);
    record.endValue = endValue;
    record.blend = blend;
    record.duration = duration;
    // The serial ties the handle to this tween: once the slot is reused, Find no longer matches
    // it.
    return Tween(RecordId{index, record.serial});
}

Accessor TargetAccessor(EngineObject& target, Accessor::Begin begin, Accessor::Write write,
                        const TweenValue& parameter) {
    Accessor accessor;
    accessor.target.Reset(&target);
    accessor.hasTarget = true;
    accessor.parameter = parameter;
    accessor.begin = begin;
    accessor.write = write;
    return accessor;
}

}  // namespace Engine::Tweening::detail
