/*
 * Compares the current level number with a threshold once, in Awake, and switches the object off
 * if the level comes too early.
 */
#include "Core/UI/HideUntilLevel.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void HideUntilLevel::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void HideUntilLevel::Awake() {
    // With a threshold of 3, levels 0 to 2 hide the object and level 3 keeps it.
    if (_levelManager->LevelNumber() < _appearLevelNumber) sceneObject().SetActive(false);
}

}  // namespace Core::UI

using Core::UI::HideUntilLevel;

ENGINE_REGISTER_TYPE(HideUntilLevel, "Core.UI.HideUntilLevel")
    .Base<Engine::ScriptedComponent>()
    .Field("_appearLevelNumber", &HideUntilLevel::_appearLevelNumber)
    .Method("Construct", &HideUntilLevel::Construct);
