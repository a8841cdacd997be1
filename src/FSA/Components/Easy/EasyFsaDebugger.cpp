/*
 * Sends one chosen trigger into an automaton by hand, after checking in turn that the automaton is
 * attached, the trigger is set and the automaton runs.
 */
#include "FSA/Components/Easy/EasyFsaDebugger.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

void EasyFsaDebugger::FireTrigger() {
    EasyFsa* fsa = _fsa.get();
    if (fsa == nullptr) {
        Engine::Log::Error("FSA is not attached.", this);
        return;
    }
    const EasyTrigger* trigger = _triggerToFire.get();
    if (trigger == nullptr) {
        Engine::Log::Error("Trigger is not set.", this);
        return;
    }
    // Tested last, so a missing trigger is reported as an error even when the automaton is stopped
    // as well.
    if (!fsa->IsRunning()) {
        Engine::Log::Warning("FSA is not running.", this);
        return;
    }
    // The asset's own name, even when the trigger shows an override text.
    Engine::Log::Info("Firing trigger " + trigger->name() + "...", this);
    // The message above is logged first, so it precedes whatever the transition itself logs. The
    // outcome of the trigger is not reported here.
    fsa->Trigger(trigger);
}

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyFsaDebugger, "Kestrow.FSA.Components.Easy.EasyFsaDebugger")
    .Base<Engine::ScriptedComponent>()
    .Field("_fsa", &Kestrow::FSA::Components::Easy::EasyFsaDebugger::_fsa)
    .Field("_triggerToFire", &Kestrow::FSA::Components::Easy::EasyFsaDebugger::_triggerToFire)
    .Method("FireTrigger", &Kestrow::FSA::Components::Easy::EasyFsaDebugger::FireTrigger);
