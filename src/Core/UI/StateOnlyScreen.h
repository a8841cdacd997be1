#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyStateBase.h"
#include "FSA/Components/Easy/ITransitionListener.h"

namespace Kestrow::UI::Screens {
class GameScreen;
}

namespace Core::UI {

// Opens a screen when the scene's automaton enters one of the listed states
// and closes an open one (with its closing animations) when it enters any
// other, so the level screens animate in and out by the game flow.
class StateOnlyScreen final
    : public Engine::ScriptedComponent,
      public Kestrow::FSA::Components::Easy::ITransitionListener<const Kestrow::FSA::Components::Easy::EasyTrigger*> {
public:
    using Trigger = const Kestrow::FSA::Components::Easy::EasyTrigger*;

    void OnTransition(Kestrow::FSA::IFsa<Trigger>& fsa, Kestrow::FSA::IState<Trigger>* oldState,
                      Kestrow::FSA::IState<Trigger>* newState) override;

private:
    ENGINE_REFLECT(StateOnlyScreen)

    Engine::Ref<Kestrow::UI::Screens::GameScreen> _gameScreen;
    std::vector<Engine::Ref<Kestrow::FSA::Components::Easy::EasyStateBase>> _states;
};

}  // namespace Core::UI
