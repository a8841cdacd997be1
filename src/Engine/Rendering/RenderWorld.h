#pragma once

#include <vector>

#include "Engine/Core/Subsystem.h"

namespace Engine {

class Camera;
class Renderer;
class Runtime;
class VirtualCamera;

// The enabled cameras, renderers and virtual cameras of a runtime, in the order they were
// enabled. Cameras and renderers enter when enabled and leave when disabled,
// so drawing a frame walks no scene.
class RenderWorld : public Subsystem {
public:
    explicit RenderWorld(Runtime&) {}

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<VirtualCamera*> virtualCameras_;
};

}  // namespace Engine
