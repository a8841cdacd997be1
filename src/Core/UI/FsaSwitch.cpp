/*
 * Forwards three level events to a state machine, one trigger for each. Construct must supply both
 * the level manager and the machine before OnEnable, which subscribes. The handlers keep no state
 * and only pass on the trigger set for their event, so what follows is up to the machine.
 */
#include "Core/UI/FsaSwitch.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/EasyFsa.h"
#include "FSA/Components/Easy/EasyTrigger.h"

namespace Core::UI {

void FsaSwitch::Construct(Levels::LevelManager* levelManager, Kestrow::FSA::Components::Easy::EasyFsa* fsa) {
    _levelManager = levelManager;
    _fsa = fsa;
}

void FsaSwitch::OnEnable() {
    _levelManager->LevelLose.Subscribe(this, &FsaSwitch::OnLevelLose);
    _levelManager->LevelWin.Subscribe(this, &FsaSwitch::OnLevelWin);
    _levelManager->LevelInitialized.Subscribe(this, &FsaSwitch::OnLevelInitialized);
}

void FsaSwitch::OnDisable() {
    // Without a level manager there is nothing to unsubscribe from.
    if (!_levelManager) return;
    // These mirror the subscriptions in OnEnable; one left out would be added a second time on the
    // next enabling.
    _levelManager->LevelLose.Unsubscribe(this, &FsaSwitch::OnLevelLose);
    _levelManager->LevelWin.Unsubscribe(this, &FsaSwitch::OnLevelWin);
    _levelManager->LevelInitialized.Unsubscribe(this, &FsaSwitch::OnLevelInitialized);
}

// The trigger is handed over as a raw pointer; the Ref stays with this component.
void FsaSwitch::OnLevelInitialized() { _fsa->Trigger(_levelStartTrigger.get()); }

void FsaSwitch::OnLevelWin() { _fsa->Trigger(_levelWinTrigger.get()); }

void FsaSwitch::OnLevelLose() { _fsa->Trigger(_levelLoseTrigger.get()); }

}  // namespace Core::UI

using Core::UI::FsaSwitch;

ENGINE_REGISTER_TYPE(FsaSwitch, "Core.UI.FsaSwitch")
    .Base<Engine::ScriptedComponent>()
    .Field("_levelStartTrigger", &FsaSwitch::_levelStartTrigger)
    .Field("_levelWinTrigger", &FsaSwitch::_levelWinTrigger)
    .Field("_levelLoseTrigger", &FsaSwitch::_levelLoseTrigger)
    .Method("Construct", &FsaSwitch::Construct);
