/*
 * Declares the link between level events and an automaton: the two collaborators arrive through
 * Construct, the triggers through reflected fields. Subscriptions last from OnEnable to OnDisable,
 * so a disabled component forwards nothing.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Kestrow::FSA::Components::Easy {
class EasyFsa;
class EasyTrigger;
}  // namespace Kestrow::FSA::Components::Easy

namespace Core::UI {

// Turns the level's start, win and loss into triggers of the scene's automaton.
class FsaSwitch : public Engine::ScriptedComponent {
public:
    // Must run before the first OnEnable, which uses the level manager at once.
    void Construct(Levels::LevelManager* levelManager, Kestrow::FSA::Components::Easy::EasyFsa* fsa);
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(FsaSwitch)
    void OnLevelLose();
    void OnLevelWin();
    void OnLevelInitialized();

    // Fired on LevelInitialized; the next two belong to LevelWin and LevelLose.
    Engine::Ref<Kestrow::FSA::Components::Easy::EasyTrigger> _levelStartTrigger;
    Engine::Ref<Kestrow::FSA::Components::Easy::EasyTrigger> _levelWinTrigger;
    Engine::Ref<Kestrow::FSA::Components::Easy::EasyTrigger> _levelLoseTrigger;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<Kestrow::FSA::Components::Easy::EasyFsa> _fsa;
};

}  // namespace Core::UI
