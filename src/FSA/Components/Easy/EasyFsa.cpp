/*
 * Starts the automaton on its own when the scene asks for it, and registers the component with
 * reflection. The template instances it is built on are registered too, each under a name that
 * spells out its arguments.
 */
#include "FSA/Components/Easy/EasyFsa.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::FSA::Components::Easy {

void EasyFsa::Start() {
    if (!_runOnStart) return;
    // Checked before Run, so a missing setting ends in a logged error with the automaton still
    // stopped.
    if (InitialState() == nullptr) {
        Engine::Log::Error("Initial state is not set, cannot run now.", this);
        return;
    }
    Run();
}

}  // namespace Kestrow::FSA::Components::Easy

namespace {
using Kestrow::FSA::Components::Easy::EasyFsa;
using Kestrow::FSA::Components::Easy::EasyStateBase;
using Kestrow::FSA::Components::Easy::EasyTrigger;
using IEasyFsa = Kestrow::FSA::IFsa<const EasyTrigger*>;
using EasyFsaComponent = Kestrow::FSA::Components::FsaComponent<const EasyTrigger*, EasyStateBase>;
}  // namespace

ENGINE_REGISTER_TYPE(IEasyFsa, "Kestrow.FSA.IFsa<Kestrow.FSA.Components.Easy.EasyTrigger>");
// The alias is required: the comma between the template arguments would otherwise split them into
// two macro arguments.
ENGINE_REGISTER_TYPE(EasyFsaComponent,
                     "Kestrow.FSA.Components.FsaComponent<Kestrow.FSA.Components.Easy.EasyTrigger,"
                     "Kestrow.FSA.Components.Easy.EasyStateBase>")
    .Base<Engine::ScriptedComponent>()
    .Interface<IEasyFsa>()
    .Field("_initialState", &EasyFsaComponent::_initialState);
ENGINE_REGISTER_TYPE(EasyFsa, "Kestrow.FSA.Components.Easy.EasyFsa")
    .Base<EasyFsaComponent>()
    .Field("_runOnStart", &EasyFsa::_runOnStart)
    .DisallowMultiple();
