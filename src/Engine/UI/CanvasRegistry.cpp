/*
 * Keeps canvases sorted by inserting each at its place; a second Add changes nothing.
 */
#include "Engine/UI/CanvasRegistry.h"

#include <algorithm>

#include "Engine/UI/Canvas.h"

namespace Engine {

void CanvasRegistry::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // Lands after equal orders: adding 1 to 0, 1, 2 puts it just before the 2.
    auto at = std::upper_bound(canvases_.begin(), canvases_.end(), canvas.sortingOrder(),
                               [](int order, const Canvas* other) { return order < other->sortingOrder(); });
    canvases_.insert(at, &canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

}  // namespace Engine
