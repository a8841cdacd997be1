#pragma once

#include <deque>

#include "App/InputScript.h"
#include "App/PointerDriver.h"
#include "Engine/Core/Ref.h"

namespace Core::Levels {
class LevelManager;
}

namespace Engine {
class Runtime;
}

namespace App {

// The autoplay of the game: plays each level with one finger by its hints.
// It drags a band along each hint whose pins are not joined yet, then holds
// the launch button. After the level ends it moves on to the next level (or
// retries a lost one), reloading the game scene as the level screens do,
// until `levels` levels are won.
class LevelBot : public PointerDriver {
public:
    LevelBot(Engine::Runtime& runtime, int levels);
    ~LevelBot() override;
    LevelBot(const LevelBot&) = delete;
    LevelBot& operator=(const LevelBot&) = delete;

    void PushDue(double time, Engine::PointerQueue& pointers) override;

private:
    void OnSceneLoaded(int index);
    void OnLevelWin();
    void OnLevelLose();
    void PlanAttempt(double start);
    void PlanHintedBands(double& time);
    void PlanDrag(const Engine::Vector3& from, const Engine::Vector3& to, double& time);
    void EndLevel(bool won);

    Engine::Runtime& runtime_;
    int levelsToWin_;
    int levelsWon_ = 0;
    Engine::Ref<Core::Levels::LevelManager> manager_;
    std::deque<InputScript::Event> planned_;
    double now_ = 0;
    bool planPending_ = false;
    bool holding_ = false;
    double reloadAt_ = -1;
    bool advance_ = false;
};

}  // namespace App
