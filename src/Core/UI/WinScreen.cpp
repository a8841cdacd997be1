/*
 * Shows one of two button groups according to the level's final star count. The choice is made
 * once in Awake, so Construct must run first and later changes of the count have no effect.
 */
#include "Core/UI/WinScreen.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void WinScreen::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void WinScreen::Awake() {
    const bool fullStars = _levelManager->GetFinalStarCount() == 3;
    // Both groups are set explicitly, so exactly one is switched on whatever the scene had.
    _fullStarsButtons->SetActive(fullStars);
    _notFullStarsButtons->SetActive(!fullStars);
}

}  // namespace Core::UI

using Core::UI::WinScreen;

ENGINE_REGISTER_TYPE(WinScreen, "Core.UI.WinScreen")
    .Base<Engine::ScriptedComponent>()
    .Field("_fullStarsButtons", &WinScreen::_fullStarsButtons)
    .Field("_notFullStarsButtons", &WinScreen::_notFullStarsButtons)
    .Method("Construct", &WinScreen::Construct);
