/*
 * Switches on one star object for each star of the level's final count, once, when the component
 * wakes. Construct must have run by then, since Awake reads the level manager.
 */
#include "Core/UI/StarsIndicatorStatic.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void StarsIndicatorStatic::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void StarsIndicatorStatic::Awake() {
    const int finalStars = _levelManager->GetFinalStarCount();
    // Stars past the count keep the active state they already had: a count of 2 touches only
    // indexes 0 and 1.
    for (int i = 0; i < finalStars && i < static_cast<int>(stars.size()); ++i) {
        stars[static_cast<std::size_t>(i)]->SetActive(true);
    }
}

}  // namespace Core::UI

using Core::UI::StarsIndicatorStatic;

ENGINE_REGISTER_TYPE(StarsIndicatorStatic, "Core.UI.StarsIndicatorStatic")
    .Base<Engine::ScriptedComponent>()
    .Field("stars", &StarsIndicatorStatic::stars)
    .Method("Construct", &StarsIndicatorStatic::Construct);
