#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"

namespace Kestrow::Spawning {

// A point that spawned objects keep their distance from.
class SpawnAnchor : public Engine::ScriptedComponent {
public:
    // The anchor's world position.
    Engine::Vector3 Position() const;
};

}  // namespace Kestrow::Spawning
