#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class CameraNoise;

// A camera rig's viewpoint. The live virtual camera (the enabled one with the
// highest priority; the earliest enabled among equals) places the main camera
// at its own position and rotation after every update, shaken by the
// CameraNoise on its object.
class VirtualCamera : public Behaviour {
public:
    // The live virtual camera, or nullptr.
    static VirtualCamera* Live();

    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // The noise component on this virtual camera's object, or nullptr.
    CameraNoise* GetNoise() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    ENGINE_REFLECT(VirtualCamera)

    int priority_ = 10;
};

}  // namespace Engine
