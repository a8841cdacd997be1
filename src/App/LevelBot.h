#pragma once

#include <deque>

#include "App/InputScript.h"
#include "App/PointerDriver.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Core::Levels {
class LevelManager;
}

namespace Engine {
class Runtime;
}

namespace App {

// The autoplay of the game: plays each level with one finger by its hints.
// It taps the hint button when the level's tutorial waits for that tap,
// slices every band whose pins no hint names, drags a band along each hint
// whose pins are not joined yet, then presses and holds the launch button.
// After the level ends it moves on to the next level (or retries a lost
// one), reloading the game scene as the level screens do, until `levels`
// levels are won or the last level of the level list is.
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
    // A pointer event; one with a target goes to the middle of that UI
    // element as it lies when the event is due.
    struct Planned {
        InputScript::Event event;
        Engine::Ref<Engine::RectTransform> target;
    };

    void PlanAttempt(double start);
    void PlanHintTap(double& time);
    void PlanCuts(double& time);
    void PlanHintedBands(double& time);
    void PlanStroke(const Engine::Vector3& from, const Engine::Vector3& to, double duration, double& time);
    void EndLevel(bool won);

    Engine::Runtime& runtime_;
    int levelsToWin_;
    int levelsWon_ = 0;
    Engine::Ref<Core::Levels::LevelManager> manager_;
    std::deque<Planned> planned_;
    double now_ = 0;
    bool planPending_ = false;
    bool holding_ = false;
    double reloadAt_ = -1;
    bool advance_ = false;
};

}  // namespace App
