/*
 * Writes a line as a level starts, is won or is lost. The constructor subscribes to scene loads,
 * and each load finds that scene's level manager and subscribes the three level handlers to it. A
 * null stream silences the lines but leaves hold-fire working.
 */
#include "App/LevelReport.h"

#include <ostream>

#include "Core/BallHandling/BallSpawnerActivator.h"
#include "Core/Economics/MoneyStorage.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Platform/StoredSettings.h"

namespace App {

// The stream is borrowed and must outlive the report. Create the report before the first scene
// load, or that scene's level goes unnoticed.
LevelReport::LevelReport(Engine::Runtime& runtime, std::ostream* out, bool holdFire)
    : runtime_(runtime), out_(out), holdFire_(holdFire) {
    runtime_.sceneManager().SceneLoaded.Subscribe(this, &LevelReport::OnSceneLoaded);
}

LevelReport::~LevelReport() { runtime_.sceneManager().SceneLoaded.Unsubscribe(this, &LevelReport::OnSceneLoaded); }

void LevelReport::OnSceneLoaded(int) {
    const std::vector<Core::Levels::LevelManager*> managers = Engine::FindObjectsOfType<Core::Levels::LevelManager>();
    manager_ = managers.empty() ? nullptr : managers.front();
    if (!manager_) return;
    manager_->LevelStarted.Subscribe(this, &LevelReport::OnLevelStarted);
    manager_->LevelWin.Subscribe(this, &LevelReport::OnLevelWin);
    manager_->LevelLose.Subscribe(this, &LevelReport::OnLevelLose);
}

// Turns the 0-based number into the one shown, so 1 becomes 2. Widening before the addition keeps
// the largest int from overflowing.
long long LevelReport::ShownLevelNumber() const { return static_cast<long long>(manager_->LevelNumber()) + 1; }

void LevelReport::OnLevelStarted() {
    if (holdFire_) {
        // A press on the launch button that is never released.
        const auto activators = Engine::FindObjectsOfType<Core::BallHandling::BallSpawnerActivator>();
        if (!activators.empty()) activators.front()->TryActivateSpawner();
    }
    // std::endl flushes, so a reader of the output sees the line at once and not when the run
    // ends.
    if (out_ != nullptr) *out_ << "level " << ShownLevelNumber() << " started" << std::endl;
}

void LevelReport::OnLevelWin() {
    if (out_ == nullptr) return;
    // Read from the stored settings, with 0 as the fallback.
    const int money = runtime_.storedSettings().GetInt(Core::Economics::MoneyStorage::MoneyValueKey, 0);
    *out_ << "level " << ShownLevelNumber() << " won: stars " << manager_->GetFinalStarCount() << ", reward "
          << manager_->LevelReward() << ", money " << money << std::endl;
}

void LevelReport::OnLevelLose() {
    if (out_ != nullptr) *out_ << "level " << ShownLevelNumber() << " lost" << std::endl;
}

}  // namespace App
