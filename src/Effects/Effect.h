#pragma once

#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::Effects {

// Marks the root of a visual effect: what effect spawners hand out.
class Effect : public Engine::ScriptedComponent {};

}  // namespace Kestrow::Effects
