#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Switching on an enabled-and-active object's component calls OnEnable,
    // switching off calls OnDisable.
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return enabled_; }

private:
    friend class Runtime;
    friend class ObjectCloner;
    bool enabled_ = true;
};

}  // namespace Engine
