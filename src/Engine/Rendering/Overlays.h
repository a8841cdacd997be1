#pragma once

#include <vector>

#include "Engine/Core/Subsystem.h"
#include "Engine/Rendering/Painter.h"

namespace Engine {

class Runtime;

// The drawers that paint over the 3D scene (the UI canvases), kept per
// runtime. The renderer calls DrawAll after the scene, in overlay order (then
// in the order they were added).
class Overlays : public Subsystem {
public:
    explicit Overlays(Runtime&) {}

    void Add(OverlayDrawer& drawer);
    void Remove(OverlayDrawer& drawer);
    void DrawAll(Painter& painter);
    std::size_t size() const { return drawers_.size(); }

private:
    std::vector<OverlayDrawer*> drawers_;
};

}  // namespace Engine
