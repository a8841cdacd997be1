/*
 * Turns the level manager's start, win and loss events into analytics calls. Construct supplies
 * the manager and must run before OnEnable, which subscribes to it; OnDisable undoes the
 * subscriptions. All three handlers skip levels below the minimum and send the stored level number
 * plus one. Only starts leave a mark in the stored settings, so replayed starts are not sent
 * again, while wins and losses are sent each time.
 */
#include "Core/Analytics/LevelAnalytics.h"

#include <string>

#include "AmplitudeHelper/AmplitudeHelper.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Analytics {

using Helpers::AmplitudeHelper::AmplitudeHelper;

void LevelAnalytics::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void LevelAnalytics::OnEnable() {
    _levelManager->LevelStarted.Subscribe(this, &LevelAnalytics::OnLevelStarted);
    _levelManager->LevelWin.Subscribe(this, &LevelAnalytics::OnLevelWin);
    _levelManager->LevelLose.Subscribe(this, &LevelAnalytics::OnLevelLose);
}

void LevelAnalytics::OnDisable() {
    // The reference can be empty by the time of disabling, and then no subscription is left to
    // remove.
    if (!_levelManager) return;
    _levelManager->LevelStarted.Unsubscribe(this, &LevelAnalytics::OnLevelStarted);
    _levelManager->LevelWin.Unsubscribe(this, &LevelAnalytics::OnLevelWin);
    _levelManager->LevelLose.Unsubscribe(this, &LevelAnalytics::OnLevelLose);
}

void LevelAnalytics::OnLevelStarted() {
    const int level = _levelManager->LevelNumber();
    // Each level has its own key: stored level 3 uses "LevelStart3".
    const std::string key = LevelStartKeyPrefix + std::to_string(level);
    Engine::StoredSettings& settings = Engine::Current().storedSettings();
    if (level < _minLevelToTrack || settings.HasKey(key)) return;
    // Without a wrapper the start stays unreported, to be reported at a later attempt.
    AmplitudeHelper* wrapper = AmplitudeHelper::Inctance();
    if (wrapper == nullptr) return;
    // With the default minimum of 3, the first level reported is sent as 4.
    wrapper->LevelStarted(level + 1);
    // The key's presence is the mark and its value is not read here. It is written after the call
    // above, so that only a start handed to the wrapper counts as reported.
    settings.SetInt(key, 0);
}

void LevelAnalytics::OnLevelWin() {
    const int level = _levelManager->LevelNumber();
    if (level < _minLevelToTrack) return;
    // Unlike a start, a win without a wrapper is dropped and not made up for later.
    if (AmplitudeHelper* wrapper = AmplitudeHelper::Inctance()) wrapper->LevelCompleted(level + 1);
}

void LevelAnalytics::OnLevelLose() {
    const int level = _levelManager->LevelNumber();
    // No key guards this, so losing the same level twice sends two events.
    if (level < _minLevelToTrack) return;
    if (AmplitudeHelper* wrapper = AmplitudeHelper::Inctance()) wrapper->LevelFailed(level + 1);
}

}  // namespace Core::Analytics

using Core::Analytics::LevelAnalytics;

ENGINE_REGISTER_TYPE(LevelAnalytics, "Core.Analytics.LevelAnalytics")
    .Base<Engine::ScriptedComponent>()
    .Field("_minLevelToTrack", &LevelAnalytics::_minLevelToTrack)
    .Method("Construct", &LevelAnalytics::Construct);
