#include "App/LevelBot.h"

#include <vector>

#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/UI/BallLaunchButton.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"

namespace App {
namespace {

// Seconds the bot leaves between its gestures.
constexpr double kFirstGesture = 0.5;
constexpr double kDragTime = 0.5;
constexpr int kDragSteps = 10;
constexpr double kBandSettles = 1.5;
constexpr double kNextLevel = 1.5;

InputScript::Event WorldEvent(double time, Engine::PointerPhase phase, const Engine::Vector3& point) {
    return {time, phase, true, point};
}

}  // namespace

LevelBot::LevelBot(Engine::Runtime& runtime, int levels) : runtime_(runtime), levelsToWin_(levels) {
    runtime_.sceneManager().SceneLoaded.Subscribe(this, &LevelBot::OnSceneLoaded);
}

LevelBot::~LevelBot() { runtime_.sceneManager().SceneLoaded.Unsubscribe(this, &LevelBot::OnSceneLoaded); }

void LevelBot::OnSceneLoaded(int) {
    const std::vector<Core::Levels::LevelManager*> managers = Engine::FindObjectsOfType<Core::Levels::LevelManager>();
    manager_ = managers.empty() ? nullptr : managers.front();
    planned_.clear();
    holding_ = false;
    if (!manager_) return;
    manager_->LevelWin.Subscribe(this, &LevelBot::OnLevelWin);
    manager_->LevelLose.Subscribe(this, &LevelBot::OnLevelLose);
    planPending_ = true;
}

void LevelBot::PushDue(double time, Engine::PointerQueue& pointers) {
    now_ = time;
    if (reloadAt_ >= 0 && time >= reloadAt_ && manager_) {
        reloadAt_ = -1;
        manager_->ChangeLevelNumber(advance_ ? 1 : 0);
        runtime_.sceneManager().RequestLoad(runtime_.sceneManager().activeSceneIndex());
        return;
    }
    if (planPending_) {
        planPending_ = false;
        PlanAttempt(time);
    }
    while (!planned_.empty() && planned_.front().time <= time) {
        InputScript::Push(planned_.front(), pointers);
        planned_.pop_front();
    }
}

void LevelBot::PlanAttempt(double start) {
    double time = start + kFirstGesture;
    PlanHintedBands(time);

    const std::vector<Core::UI::BallLaunchButton*> buttons = Engine::FindObjectsOfType<Core::UI::BallLaunchButton>();
    const auto* rect = buttons.empty() ? nullptr : dynamic_cast<const Engine::RectTransform*>(&buttons.front()->transform());
    if (rect == nullptr) return;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector3 middle = (corners[0] + corners[2]) / 2.0f;
    planned_.push_back({time, Engine::PointerPhase::Down, false, middle});
    holding_ = true;
}

void LevelBot::PlanHintedBands(double& time) {
    const Core::Levels::LevelHints* hints = manager_->LevelHints();
    if (hints == nullptr) return;
    for (const Core::Levels::LevelHints::Hint& hint : hints->Hints()) {
        if (!hint.pin0 || !hint.pin1 || hint.pin0->HasConnected(hint.pin1.get())) continue;
        PlanDrag(hint.pin0->AttachPoint(), hint.pin1->AttachPoint(), time);
    }
}

void LevelBot::PlanDrag(const Engine::Vector3& from, const Engine::Vector3& to, double& time) {
    planned_.push_back(WorldEvent(time, Engine::PointerPhase::Down, from));
    for (int step = 1; step <= kDragSteps; ++step) {
        const float share = static_cast<float>(step) / kDragSteps;
        planned_.push_back(WorldEvent(time + kDragTime * share, Engine::PointerPhase::Move, from + (to - from) * share));
    }
    planned_.push_back(WorldEvent(time + kDragTime + 0.1, Engine::PointerPhase::Up, to));
    time += kDragTime + kBandSettles;
}

void LevelBot::OnLevelWin() { EndLevel(true); }

void LevelBot::OnLevelLose() { EndLevel(false); }

void LevelBot::EndLevel(bool won) {
    if (holding_) {
        planned_.clear();
        planned_.push_back({now_, Engine::PointerPhase::Up, false, {}});
        holding_ = false;
    }
    if (won && ++levelsWon_ >= levelsToWin_) return;
    reloadAt_ = now_ + kNextLevel;
    advance_ = won;
}

}  // namespace App
