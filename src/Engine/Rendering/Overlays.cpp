/*
 * Keeps pointers to drawers, without owning them, sorted by the order each reports when added;
 * later changes do not re-sort.
 */
#include "Engine/Rendering/Overlays.h"

#include <algorithm>

namespace Engine {

void Overlays::Add(OverlayDrawer& drawer) {
    if (std::find(drawers_.begin(), drawers_.end(), &drawer) != drawers_.end()) return;
    // Lands after equal orders: adding 1 to 0, 1, 2 gives 0, 1, 1, 2.
    auto at = std::upper_bound(drawers_.begin(), drawers_.end(), drawer.OverlayOrder(),
                               [](int order, const OverlayDrawer* other) { return order < other->OverlayOrder(); });
    drawers_.insert(at, &drawer);
}

void Overlays::Remove(OverlayDrawer& drawer) { std::erase(drawers_, &drawer); }

void Overlays::DrawAll(Painter& painter) {
    for (std::size_t i = 0; i < drawers_.size(); ++i) drawers_[i]->DrawOverlay(painter);
}

}  // namespace Engine
