#pragma once

#include "Engine/Tweening/Accessor.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/Tweening/TweenValue.h"

namespace Engine::Tweening::detail {

// Starts a tween that moves what `accessor` reaches to `endValue` over
// `duration` seconds, with the default options. Throws std::invalid_argument
// for a negative duration. The shortcuts (MoveTo, ColorTo...) are made with it.
Tween MakeTween(Accessor accessor, const TweenValue& endValue, Blend blend, float duration);

// An accessor bound to `target`: the tween ends quietly once it is absent.
Accessor TargetAccessor(EngineObject& target, Accessor::Begin begin, Accessor::Write write,
                        const TweenValue& parameter = {});

}  // namespace Engine::Tweening::detail
