/*
 * Sends the current level's number when a restart is requested. There is no minimum level here, so
 * restarts of tutorial levels are sent too.
 */
#include "Core/Analytics/RestartAnalytics.h"

#include "AmplitudeHelper/AmplitudeHelper.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Analytics {

using Helpers::AmplitudeHelper::AmplitudeHelper;

void RestartAnalytics::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void RestartAnalytics::SendRestartEvent() {
    // The manager is read only when a wrapper exists, and Construct must have supplied it by then.
    // Stored level 0 is sent as 1.
    if (AmplitudeHelper* wrapper = AmplitudeHelper::Inctance()) wrapper->LevelRestart(_levelManager->LevelNumber() + 1);
}

}  // namespace Core::Analytics

using Core::Analytics::RestartAnalytics;

ENGINE_REGISTER_TYPE(RestartAnalytics, "Core.Analytics.RestartAnalytics")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &RestartAnalytics::Construct)
    .Method("SendRestartEvent", &RestartAnalytics::SendRestartEvent);
