#pragma once

#include "Engine/Core/ScriptedComponent.h"

namespace Core::Analytics {

// Stands where a device that asks the player's permission before tracking would ask it; this game
// asks nothing.
class ATTRequest : public Engine::ScriptedComponent {};

}  // namespace Core::Analytics
