#pragma once

#include <cstdint>

namespace Engine::Tweening {
class TweenManager;
}

namespace Engine::Tweening::detail {

// Moves a tween or sequence that plays on its own on by `deltaSeconds`:
// writes its values, runs the callbacks it passes, and completes or kills it
// when it reaches its end or finds a target absent. Callbacks may create and
// kill tweens; errors they throw propagate to the caller.
void Advance(TweenManager& manager, std::uint32_t index, double deltaSeconds);

}  // namespace Engine::Tweening::detail
