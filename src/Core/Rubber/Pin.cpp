/*
 * Keeps, for one pin, the list of pins it is joined to, compared by identity. Each call changes
 * this pin's list alone, so callers such as RubbersManipulator call it on both pins to keep a
 * connection symmetric.
 */
#include "Core/Rubber/Pin.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Rubber {

Engine::Vector3 Pin::AttachPoint() const { return _attachPoint->position(); }

bool Pin::HasConnected(const Pin* pin) const {
    return std::any_of(_connectedPins.begin(), _connectedPins.end(),
                       [pin](const Engine::Ref<Pin>& connected) { return connected.get() == pin; });
}

bool Pin::TryAddConnectedPin(Pin* pin) {
    // Refusing duplicates keeps at most one entry per pin, so DisconnectPin can stop at the first
    // match.
    if (HasConnected(pin)) return false;
    _connectedPins.emplace_back(pin);
    return true;
}

void Pin::DisconnectPin(Pin* pin) {
    auto found = std::find_if(_connectedPins.begin(), _connectedPins.end(),
                              [pin](const Engine::Ref<Pin>& connected) { return connected.get() == pin; });
    if (found != _connectedPins.end()) _connectedPins.erase(found);
}

}  // namespace Core::Rubber

using Core::Rubber::Pin;

ENGINE_REGISTER_TYPE(Pin, "Core.Rubber.Pin")
    .Base<Engine::ScriptedComponent>()
    .Field("_attachPoint", &Pin::_attachPoint);
