/*
 * Writes the level manager's reward into a text once, in Awake; Construct has to come first.
 */
#include "Core/UI/LevelReward.h"

#include <string>

#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void LevelReward::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

// Nothing refreshes the text afterwards, so a reward that changes later is not shown.
void LevelReward::Awake() { _tmpText->SetText(std::to_string(_levelManager->LevelReward())); }

}  // namespace Core::UI

using Core::UI::LevelReward;

ENGINE_REGISTER_TYPE(LevelReward, "Core.UI.LevelReward")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &LevelReward::_tmpText)
    .Method("Construct", &LevelReward::Construct);
