/*
 * Picks the level for the stored number, creates its objects and decides how it ends. Awake
 * selects and instantiates the level and subscribes to its spawner and bin; Start then announces
 * it. Collected balls and the end of the ball supply both lead to FinishLevel, which turns the
 * bin's count into stars, then raises a loss or pays the reward and raises a win. Construct must
 * supply the money storage before a win.
 */
#include "Core/Levels/LevelManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Economics/MoneyStorage.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelList.h"
#include "Core/Levels/LevelObjectsInfo.h"
#include "Engine/Content/FieldChecks.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Levels {

namespace {

// The smallest index whose threshold is above `collected`, or the number of
// thresholds when `collected` reaches every one.
std::size_t FirstThresholdAbove(const std::vector<int>& thresholds, int collected) {
    std::size_t i = 0;
    while (i < thresholds.size() && collected >= thresholds[i]) ++i;
    return i;
}

}  // namespace

// Level selection relies on a level list and on a restart index inside it.
void CheckLevelManager(const LevelManager& manager, Engine::FieldProblems& problems) {
    if (!manager._levelList) {
        problems.Add("_levelList", "needs the level list");
        // The remaining check needs the list, so it stops here.
        return;
    }
    const std::size_t count = manager._levelList->LevelConfigs().size();
    const int after = manager._levelNumberAfterLast;
    // An empty list has no valid index to ask for; the level list's own check reports that case.
    if (count > 0 && (after < 0 || static_cast<std::size_t>(after) >= count)) {
        problems.Add("_levelNumberAfterLast", "must be a level index from 0 to " + std::to_string(count - 1) +
                                                  " (the level list has " + std::to_string(count) + " levels), not " +
                                                  std::to_string(after));
    }
}

namespace {
const bool kLevelManagerChecked = Engine::RegisterFieldCheck<LevelManager>(&CheckLevelManager);
}  // namespace

void LevelManager::Construct(Economics::MoneyStorage* moneyStorage) { _moneyStorage = moneyStorage; }

int LevelManager::LevelNumber() const { return Engine::Current().storedSettings().GetInt(LevelNumberKey, 0); }

void LevelManager::SetLevelNumber(int value) { Engine::Current().storedSettings().SetInt(LevelNumberKey, value); }

int LevelManager::LevelCount() const { return static_cast<int>(_levelList->LevelConfigs().size()); }

void LevelManager::ChangeLevelNumber(int delta) {
    // A stored number near the top of int stays there instead of wrapping.
    const long long next = static_cast<long long>(LevelNumber()) + delta;
    SetLevelNumber(static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max())));
    if (LevelNumber() < 0) SetLevelNumber(LevelCount() - delta);
}

LevelConfig& LevelManager::RequiredLevelConfig() const { return *_levelConfig; }

int LevelManager::GetFinalStarCount() const {
    const std::vector<int>& thresholds = _levelConfig->MinBalls();
    // The index of the first unreached threshold is one more than the star count. With thresholds
    // 3, 5, 8, 10, collecting 2 gives -1 (a loss), 3 gives 0, 8 gives 2 and 12 gives 3.
    return static_cast<int>(FirstThresholdAbove(thresholds, _ballBin->BallsCollected())) - 1;
}

float LevelManager::GetRuntimeStarCount() const {
    const std::vector<int>& thresholds = _levelConfig->MinBalls();
    const int collected = _ballBin->BallsCollected();
    const std::size_t i = FirstThresholdAbove(thresholds, collected);
    // With every threshold reached there is no next one to measure progress against, so the value
    // stays at the top count.
    if (i == thresholds.size()) return static_cast<float>(thresholds.size()) - 1.0f;
    const int previous = i >= 1 ? thresholds[i - 1] : 0;
    // Whole stars plus the fraction of the way to the next threshold. With thresholds 3, 5, 8, 10
    // and 6 collected, i is 2 and the result is 1 + (6 - 5) / (8 - 5), about 1.33. The divisor is
    // above zero, because the next threshold exceeds the collected count, which is at least the
    // previous one.
    return (static_cast<float>(i) - 1.0f) +
           static_cast<float>(collected - previous) / static_cast<float>(thresholds[i] - previous);
}

int LevelManager::LevelReward() const {
    // Valid only for a win: a loss has star count -1, which is no index. FinishLevel rules that
    // out before paying.
    return _levelConfig->Reward()[static_cast<std::size_t>(GetFinalStarCount())];
}

void LevelManager::Awake() { SelectLevel(); }

void LevelManager::SelectLevel() {
    const auto& configs = _levelList->LevelConfigs();
    const int n = static_cast<int>(configs.size());
    const int number = LevelNumber();
    const int a = _levelNumberAfterLast;
    // Numbers past the end cycle through the levels from a to n - 1. With n = 10 and a = 4, number
    // 12 gives 4 + 2 % 6 = 6, and 16 gives 4 again. This needs a below n, as CheckLevelManager
    // demands; a equal to n would divide by zero.
    const int index = number < n ? number : a + (number - n) % (n - a);
    _levelConfig = configs[static_cast<std::size_t>(index)];

    Engine::SceneObject& level = Engine::Instantiate(_levelConfig->LevelTemplate().Template());
    const LevelObjectsInfo& info = *level.GetComponent<LevelObjectsInfo>();
    _ballSpawner = info.BallSpawner();
    _ballBin = info.BallBin();
    _levelHints = info.LevelHints();
    // Subscribed in Awake, before Start announces the level; OnDestroy undoes both subscriptions.
    _ballSpawner->AllBallsGotTerminal.Subscribe(this, &LevelManager::FinishLevel);
    _ballBin->BallCollected.Subscribe(this, &LevelManager::OnBallCollected);
}

void LevelManager::Start() {
    _isFinished = false;
    // Every LevelInitialized listener is called before LevelStarted is raised, so setup done on
    // the first event is ready for the second.
    LevelInitialized.Raise();
    LevelStarted.Raise();
}

void LevelManager::OnDestroy() {
    if (_ballSpawner) _ballSpawner->AllBallsGotTerminal.Unsubscribe(this, &LevelManager::FinishLevel);
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &LevelManager::OnBallCollected);
}

void LevelManager::OnBallCollected() {
    // With four thresholds, 3.0 means the last one is reached, so the level is won at once without
    // waiting for the remaining balls.
    if (GetRuntimeStarCount() >= 3.0f) FinishLevel();
}

void LevelManager::FinishLevel() {
    // After an early win the spawner can still report that all balls are terminal; without this
    // test the reward would be paid twice.
    if (_isFinished) return;
    if (GetFinalStarCount() < 0) {
        LevelLose.Raise();
        return;
    }
    // Set before the reward and the event, so a listener that leads back here cannot finish the
    // level again.
    _isFinished = true;
    // Paid before LevelWin is raised, so its listeners already see the new balance.
    GiveReward();
    LevelWin.Raise();
}

void LevelManager::GiveReward() { _moneyStorage->Add(LevelReward()); }

}  // namespace Core::Levels

using Core::Levels::LevelManager;

ENGINE_REGISTER_TYPE(LevelManager, "Core.Levels.LevelManager")
    .Base<Engine::ScriptedComponent>()
    .Field("_levelList", &LevelManager::_levelList)
    .Field("_hintsParentTransform", &LevelManager::_hintsParentTransform)
    .Field("_levelNumberAfterLast", &LevelManager::_levelNumberAfterLast)
    .Method("Construct", &LevelManager::Construct)
    .Method("ChangeLevelNumber", &LevelManager::ChangeLevelNumber);
