#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Transform;
}

namespace Core::Rubber {

// A post between which bands are stretched. It remembers the pins it is
// joined to, so that no second band joins the same two pins.
class Pin : public Engine::ScriptedComponent {
public:
    // Where band ends are held, in world space.
    Engine::Vector3 AttachPoint() const;

    // Records one direction of a connection; false when already recorded.
    bool TryAddConnectedPin(Pin* pin);
    void DisconnectPin(Pin* pin);
    bool HasConnected(const Pin* pin) const;

private:
    ENGINE_REFLECT(Pin)
    Engine::Ref<Engine::Transform> _attachPoint;
    std::vector<Engine::Ref<Pin>> _connectedPins;
};

}  // namespace Core::Rubber
