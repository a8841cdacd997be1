/*
 * Registers the drawing settings and the automaton they belong to; the component has no run-time
 * behaviour of its own.
 */
#include "FSA/Components/Easy/EasyFsaVisualizer.h"

#include "Engine/Reflection/TypeBuilder.h"

// The five switches start as true in the class, so an untouched component asks for everything to
// be drawn.
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyFsaVisualizer,
                     "Kestrow.FSA.Components.Easy.EasyFsaVisualizer")
    .Base<Engine::ScriptedComponent>()
    .Field("_fsa", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::_fsa)
    .Field("Enabled", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::Enabled)
    .Field("InitialState", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::InitialState)
    .Field("CurrentState", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::CurrentState)
    .Field("AllStates", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::AllStates)
    .Field("Transitions", &Kestrow::FSA::Components::Easy::EasyFsaVisualizer::Transitions);
