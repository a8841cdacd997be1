#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class FieldProblems;
class Transform;
}  // namespace Engine

namespace Core::BallHandling {
class BallBin;
class BallSpawner;
}  // namespace Core::BallHandling

namespace Core::Economics {
class MoneyStorage;
}

namespace Core::Levels {

class LevelConfig;
class LevelHints;
class LevelList;

// Runs one level attempt: on creation it picks the configuration of the
// stored level number and creates the level's objects; it counts stars from
// the collected balls and ends the level as a win (paying the reward) or a
// loss. Every attempt reloads the scene and makes a new manager.
class LevelManager : public Engine::ScriptedComponent {
public:
    static constexpr const char* LevelNumberKey = "LevelNumber";

    Engine::Event<> LevelInitialized;
    Engine::Event<> LevelStarted;
    Engine::Event<> LevelLose;
    Engine::Event<> LevelWin;

    void Construct(Economics::MoneyStorage* moneyStorage);

    // The stored 0-based number of the level to play, 0 when absent.
    int LevelNumber() const;
    // Stores LevelNumber + delta; a negative result is replaced by the
    // number of levels - delta. Takes effect at the next level selection.
    void ChangeLevelNumber(int delta);

    // -1 below the minimum, then 0 to 3 stars.
    int GetFinalStarCount() const;
    // The star count as a continuous value from -1 (no ball) to 3.
    float GetRuntimeStarCount() const;
    // The reward of the final star count; read only after a win.
    int LevelReward() const;

    BallHandling::BallSpawner* BallSpawner() const { return _ballSpawner.get(); }
    BallHandling::BallBin* BallBin() const { return _ballBin.get(); }
    Levels::LevelHints* LevelHints() const { return _levelHints.get(); }
    Levels::LevelConfig* LevelConfig() const { return _levelConfig.get(); }
    // The number of levels in the level list.
    int LevelCount() const;
    // The configuration being played; throws Engine::MissingReferenceError when level selection
    // failed and left none, so that a component relying on it fails cleanly at its start.
    Levels::LevelConfig& RequiredLevelConfig() const;
    Engine::Transform* HintsParentTransform() const { return _hintsParentTransform.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(LevelManager)
    friend void CheckLevelManager(const LevelManager& manager, Engine::FieldProblems& problems);
    void SetLevelNumber(int value);
    void SelectLevel();
    void OnBallCollected();
    void FinishLevel();
    void GiveReward();

    Engine::Ref<LevelList> _levelList;
    Engine::Ref<Engine::Transform> _hintsParentTransform;
    int _levelNumberAfterLast = 3;
    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<Levels::LevelHints> _levelHints;
    Engine::Ref<Levels::LevelConfig> _levelConfig;
    Engine::Ref<Economics::MoneyStorage> _moneyStorage;
    bool _isFinished = false;
};

}  // namespace Core::Levels
