/*
 * Follows the player through the tutorial by listening to the level manager while enabled. A start
 * is sent with its level number, a win only as the completion of the whole tutorial, and losses
 * are not listened to. Construct must supply the manager before OnEnable uses it.
 */
#include "Core/Analytics/TutorialAnalytics.h"

#include "AmplitudeHelper/AmplitudeHelper.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Analytics {

using Helpers::AmplitudeHelper::AmplitudeHelper;

void TutorialAnalytics::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void TutorialAnalytics::OnEnable() {
    _levelManager->LevelStarted.Subscribe(this, &TutorialAnalytics::OnLevelStarted);
    _levelManager->LevelWin.Subscribe(this, &TutorialAnalytics::OnLevelWin);
}

void TutorialAnalytics::OnDisable() {
    if (!_levelManager) return;
    _levelManager->LevelStarted.Unsubscribe(this, &TutorialAnalytics::OnLevelStarted);
    _levelManager->LevelWin.Unsubscribe(this, &TutorialAnalytics::OnLevelWin);
}

void TutorialAnalytics::OnLevelStarted() {
    const int level = _levelManager->LevelNumber();
    // Stored levels 0, 1 and 2 pass and are sent as 1, 2 and 3.
    if (level > LastTutorialLevel) return;
    if (AmplitudeHelper* wrapper = AmplitudeHelper::Inctance()) wrapper->TutorialNStarted(level + 1);
}

void TutorialAnalytics::OnLevelWin() {
    // Winning level 0 or 1 sends nothing. No mark is kept, so winning level 2 again sends the
    // completion again.
    if (_levelManager->LevelNumber() != LastTutorialLevel) return;
    if (AmplitudeHelper* wrapper = AmplitudeHelper::Inctance()) wrapper->TutorialCompleted();
}

}  // namespace Core::Analytics

using Core::Analytics::TutorialAnalytics;

ENGINE_REGISTER_TYPE(TutorialAnalytics, "Core.Analytics.TutorialAnalytics")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &TutorialAnalytics::Construct);
