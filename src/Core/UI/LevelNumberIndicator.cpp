/*
 * Writes the level's number into a text once, in Awake, so Construct must have supplied the level
 * manager by then and later changes of the number are not shown.
 */
#include "Core/UI/LevelNumberIndicator.h"

#include <string>

#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void LevelNumberIndicator::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

// Level numbers count from 0: number 0 reads "Level 1".
void LevelNumberIndicator::Awake() { _tmpText->SetText("Level " + std::to_string(_levelManager->LevelNumber() + 1)); }

}  // namespace Core::UI

using Core::UI::LevelNumberIndicator;

ENGINE_REGISTER_TYPE(LevelNumberIndicator, "Core.UI.LevelNumberIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &LevelNumberIndicator::_tmpText)
    .Method("Construct", &LevelNumberIndicator::Construct);
