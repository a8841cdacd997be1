#pragma once

#include <cstdint>

namespace Engine::Tweening {

// How a looping tween or sequence begins each new loop.
enum class LoopType : std::uint8_t {
    Restart,  // jumps back to the start values and plays forward again
    Yoyo,     // plays backward, then forward, alternately
};

}  // namespace Engine::Tweening
