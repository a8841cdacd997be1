#pragma once

#include "FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "FSA/Components/Easy/EasyScene.h"

namespace FsaTests {

// The flow the game authors: Menu -Start-> Playing -Win-> Won, Playing -Lose->
// Lost (both terminal), with a behaviour updater next to the automaton.
class GameFlowScene : public EasySceneTest {
protected:
    using EasyFsaBehaviourUpdater = Kestrow::FSA::Components::Easy::EasyFsaBehaviourUpdater;

    GameFlowScene() {
        AddTransition(menu_, &start_, &playing_);
        AddTransition(playing_, &win_, &won_);
        AddTransition(playing_, &lose_, &lost_);
        SetInitial(menu_);
    }

    EasyTrigger& start_ = MakeTrigger("Start");
    EasyTrigger& win_ = MakeTrigger("Win");
    EasyTrigger& lose_ = MakeTrigger("Lose");
    EasyFsaBehaviourUpdater& updater_ = authoredRoot().AddComponent<EasyFsaBehaviourUpdater>();
    EasyState& menu_ = AddState("Menu");
    EasyState& playing_ = AddState("Playing");
    EasyState& won_ = AddState("Won", true);
    EasyState& lost_ = AddState("Lost", true);
};

}  // namespace FsaTests
