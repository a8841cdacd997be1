/*
 * Restarts play by stepping the level number and loading the active scene again, so one scene
 * serves for different levels.
 */
#include "Core/UI/SceneRestarter.h"

#include "Core/Levels/LevelManager.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Tweening.h"

namespace Core::UI {

void SceneRestarter::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void SceneRestarter::RestartScene() {
    // Tweens are stopped first, so that none goes on working on objects of the scene being
    // replaced.
    Engine::Tweening::KillAll();
    // The enum's values are the step itself: IncrementLevel adds 1, DecrementLevel passes -1 and
    // Nothing passes 0. The step precedes the load so that it is in place for the reloaded scene.
    _levelManager->ChangeLevelNumber(static_cast<int>(_clickAction));
    Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneIndex());
}

}  // namespace Core::UI

using Core::UI::SceneRestarter;

ENGINE_REGISTER_TYPE(SceneRestarter::OnClickAction, "Core.UI.SceneRestarter.OnClickAction")
    .Value("IncrementLevel", SceneRestarter::OnClickAction::IncrementLevel)
    .Value("DecrementLevel", SceneRestarter::OnClickAction::DecrementLevel)
    .Value("Nothing", SceneRestarter::OnClickAction::Nothing);

ENGINE_REGISTER_TYPE(SceneRestarter, "Core.UI.SceneRestarter")
    .Base<Engine::ScriptedComponent>()
    .Field("_clickAction", &SceneRestarter::_clickAction)
    .Method("Construct", &SceneRestarter::Construct)
    .Method("RestartScene", &SceneRestarter::RestartScene);
