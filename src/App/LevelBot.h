#pragma once

#include <deque>
#include <map>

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

// The autoplay of the game: plays each level with one finger. The first
// attempt at a level just holds the launch button; each retry after a loss
// first drags a band between the next pair of free pins in reach. After the
// level ends it moves on to the next level (or retries), reloading the game
// scene as the level screens do, until `levels` levels are won.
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
    bool PlanBand(int pairIndex, double& time);
    void EndLevel(bool won);

    Engine::Runtime& runtime_;
    int levelsToWin_;
    int levelsWon_ = 0;
    Engine::Ref<Core::Levels::LevelManager> manager_;
    std::map<int, int> attempts_;  // by level number
    std::deque<InputScript::Event> planned_;
    double now_ = 0;
    bool planPending_ = false;
    bool holding_ = false;
    double reloadAt_ = -1;
    bool advance_ = false;
};

}  // namespace App
