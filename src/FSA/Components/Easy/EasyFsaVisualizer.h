#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyFsa.h"

namespace Kestrow::FSA::Components::Easy {

// Settings of the authoring tool's drawing of an automaton (initial and
// current state, all states, transitions). The game draws none of it.
class EasyFsaVisualizer final : public Engine::ScriptedComponent {
public:
    bool Enabled = true;
    bool InitialState = true;
    bool CurrentState = true;
    bool AllStates = true;
    bool Transitions = true;

private:
    ENGINE_REFLECT(EasyFsaVisualizer)
    Engine::Ref<EasyFsa> _fsa;
};

}  // namespace Kestrow::FSA::Components::Easy
