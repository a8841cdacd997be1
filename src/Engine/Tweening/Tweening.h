#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"

// The engine's tweens. A tween moves one value from where it is when it
// starts (after its delay) to an end value over a duration, along an ease
// curve (default OutQuad); tweens and sequences advance once per frame, after
// Update and coroutines, in the order they were made. A tween whose target is
// absent ends quietly at its next update. Shortcuts for engine objects live
// beside this header (TransformTweens.h and the others).
namespace Engine::Tweening {

template <class T>
concept TweenableValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// Tweens any value through a getter (read once, when the tween starts) and a
// setter (called every frame it moves). The tween knows no target: when the
// setter writes into an engine object, tie the tween to it with SetLink.
template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration);

// An empty sequence, to be filled in this frame; it plays from the next
// tween update.
Sequence CreateSequence();

// Ends every tween and sequence with this id, without completion callbacks;
// returns how many ended.
int Kill(const void* id);
// Ends every tween and sequence, without completion callbacks.
void KillAll();

}  // namespace Engine::Tweening
