#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyTrigger.h"

namespace Kestrow::FSA::Components::Easy {

// Fires an authored trigger into an automaton by hand.
class EasyFsaDebugger : public Engine::ScriptedComponent {
public:
    // Logs and fires `_triggerToFire` into `_fsa`; reports a missing automaton
    // or trigger as an error and a stopped automaton as a warning, and then
    // fires nothing.
    void FireTrigger();

private:
    ENGINE_REFLECT(EasyFsaDebugger)
    Engine::Ref<EasyFsa> _fsa;
    Engine::Ref<EasyTrigger> _triggerToFire;
};

}  // namespace Kestrow::FSA::Components::Easy
