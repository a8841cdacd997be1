/*
 * Matches each new state of the automaton against a configured list and opens or closes one screen
 * accordingly. The old state is not looked at, so moving between two listed states calls Open
 * again.
 */
#include "Core/UI/StateOnlyScreen.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/StateList.h"
#include "UI/Screens/GameScreen.h"

namespace Core::UI {

void StateOnlyScreen::OnTransition(Kestrow::FSA::IFsa<Trigger>&, Kestrow::FSA::IState<Trigger>*,
                                   Kestrow::FSA::IState<Trigger>* newState) {
    Kestrow::UI::Screens::GameScreen* screen = _gameScreen.get();
    // Without a screen the transition is logged and otherwise ignored.
    if (screen == nullptr) {
        Engine::Log::Error("Game screen is not set, cannot open or close it.", this);
        return;
    }
    if (Kestrow::FSA::Components::Easy::detail::Holds(_states, newState)) {
        screen->Open();
    } else if (screen->IsOpened()) {
        // Reached only for an open screen, so transitions among unlisted states do not close it
        // repeatedly.
        screen->Close();
    }
}

}  // namespace Core::UI

using Core::UI::StateOnlyScreen;

ENGINE_REGISTER_TYPE(StateOnlyScreen, "Core.UI.StateOnlyScreen")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::FSA::Components::Easy::ITransitionListener<StateOnlyScreen::Trigger>>()
    .Field("_gameScreen", &StateOnlyScreen::_gameScreen)
    .Field("_states", &StateOnlyScreen::_states);
