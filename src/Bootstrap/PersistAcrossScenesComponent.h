#pragma once

#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::Bootstrap {

// Keeps its scene object through scene loads.
class PersistAcrossScenesComponent : public Engine::ScriptedComponent {
public:
    void Awake() override;
};

}  // namespace Kestrow::Bootstrap
