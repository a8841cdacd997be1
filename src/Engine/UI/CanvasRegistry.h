#pragma once

#include <vector>

#include "Engine/Core/Subsystem.h"

namespace Engine {

class Canvas;
class Runtime;

// The enabled top-level canvases of a runtime, from back to front: by
// sorting order, then in the order they were enabled.
class CanvasRegistry : public Subsystem {
public:
    explicit CanvasRegistry(Runtime&) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace Engine
