/*
 * Plays levels by queueing pointer events ahead of time and releasing them as the clock reaches
 * them. A scene load only notes that a plan is wanted; the next PushDue call builds it, when the
 * time is known. The planners share one time cursor, passed by reference, so each gesture starts
 * after the one before it, and planned_ must stay in time order because PushDue looks only at its
 * front. The end of a level sets reloadAt_, a later PushDue requests the scene again, and that
 * load starts the cycle over.
 */
#include "App/LevelBot.h"

#include <algorithm>
#include <vector>

#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Levels/Tutorials/Tutorial2.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/UI/BallLaunchButton.h"
#include "Core/UI/HintButton.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"

namespace App {
namespace {

// Seconds the bot leaves between its gestures.
constexpr double kFirstGesture = 0.5;
constexpr double kDragTime = 0.5;
constexpr double kCutTime = 0.3;
constexpr int kDragSteps = 10;
// Counted from the end of the stroke; the finger lifts 0.1 s into it, which leaves 1.4 s before
// the next press.
constexpr double kBandSettles = 1.5;
constexpr double kTapTime = 0.1;
// The hint tutorial has darkened the HUD and shows the button with its finger.
constexpr double kHintTutorialPoints = 2.0;
constexpr double kNextLevel = 1.5;
// Half the length of a slicing stroke across a band, in world units.
constexpr float kCutHalfLength = 1.5f;

InputScript::Event WorldEvent(double time, Engine::PointerPhase phase, const Engine::Vector3& point) {
    return {time, phase, true, point, {}};
}

// Gives null when the component's transform is not a RectTransform; the planners check for that
// before they queue a press.
Engine::RectTransform* RectOf(Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(&component.transform());
}

// A band has no direction here: one from pin A to pin B also matches a hint that names B first.
bool SamePair(const Core::Rubber::Pin* a, const Core::Rubber::Pin* b, const Core::Levels::LevelHints::Hint& hint) {
    return (hint.pin0.get() == a && hint.pin1.get() == b) || (hint.pin0.get() == b && hint.pin1.get() == a);
}

}  // namespace

// The subscription is made here, so the bot must exist before the load of the first scene it is to
// play. The runtime must outlive the bot, whose destructor uses it again.
LevelBot::LevelBot(Engine::Runtime& runtime, int levels) : runtime_(runtime), levelsToWin_(levels) {
    runtime_.sceneManager().SceneLoaded.Subscribe(this, &LevelBot::OnSceneLoaded);
}

LevelBot::~LevelBot() { runtime_.sceneManager().SceneLoaded.Unsubscribe(this, &LevelBot::OnSceneLoaded); }

void LevelBot::OnSceneLoaded(int) {
    const std::vector<Core::Levels::LevelManager*> managers = Engine::FindObjectsOfType<Core::Levels::LevelManager>();
    manager_ = managers.empty() ? nullptr : managers.front();
    // Gestures left from the previous attempt must not reach the new scene.
    planned_.clear();
    holding_ = false;
    if (!manager_) return;
    manager_->LevelWin.Subscribe(this, &LevelBot::OnLevelWin);
    manager_->LevelLose.Subscribe(this, &LevelBot::OnLevelLose);
    planPending_ = true;
}

void LevelBot::PushDue(double time, Engine::PointerQueue& pointers) {
    now_ = time;
    // A negative reloadAt_ means that no reload is due. It is reset before the request so that one
    // level end asks for one load, and the return keeps planned gestures out of the scene being
    // replaced.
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
    // Several events can fall due in one frame: drag moves are 0.05 s apart, so a frame of 0.1 s
    // pushes two. The event is copied so that the target's position at this moment can be written
    // into it.
    while (!planned_.empty() && planned_.front().event.time <= time) {
        InputScript::Event event = planned_.front().event;
        if (planned_.front().target) event.point = InputScript::MiddleOf(*planned_.front().target);
        InputScript::Push(event, pointers);
        planned_.pop_front();
    }
}

// The launch press comes last and gets no matching release here; EndLevel lifts the finger. With
// no hint tap, one cut and one drag from start 0, the cut begins at 0.5, the drag at 2.3 and the
// press at 4.3.
void LevelBot::PlanAttempt(double start) {
    double time = start + kFirstGesture;
    PlanHintTap(time);
    PlanCuts(time);
    PlanHintedBands(time);

    const std::vector<Core::UI::BallLaunchButton*> buttons = Engine::FindObjectsOfType<Core::UI::BallLaunchButton>();
    Engine::RectTransform* rect = buttons.empty() ? nullptr : RectOf(*buttons.front());
    if (rect == nullptr) return;
    planned_.push_back({{time, Engine::PointerPhase::Down, false, {}, {}}, rect});
    holding_ = true;
}

// Moves the cursor only when a tap is planned: from 0.5 the button goes down at 2.5 and up at 2.6,
// and the next gesture starts at 3.1.
void LevelBot::PlanHintTap(double& time) {
    const auto tutorials = Engine::FindObjectsOfType<Core::Levels::Tutorials::Tutorial2>();
    const auto buttons = Engine::FindObjectsOfType<Core::UI::HintButton>(true);
    if (tutorials.empty() || buttons.empty()) return;
    Engine::RectTransform* rect = RectOf(*buttons.front());
    if (rect == nullptr) return;
    time += kHintTutorialPoints;
    planned_.push_back({{time, Engine::PointerPhase::Down, false, {}, {}}, rect});
    planned_.push_back({{time + kTapTime, Engine::PointerPhase::Up, false, {}, {}}, rect});
    time += kTapTime + kFirstGesture;
}

void LevelBot::PlanCuts(double& time) {
    const Core::Levels::LevelHints* hints = manager_->LevelHints();
    for (Core::Rubber::RubberBand* band : Engine::FindObjectsOfType<Core::Rubber::RubberBand>()) {
        std::vector<Core::Rubber::RubberBand::RubberEnd>& ends = band->RubberEnds();
        // Without two pinned ends there is no line to cut across.
        if (ends.size() < 2 || ends[0].Pin() == nullptr || ends[1].Pin() == nullptr) continue;
        const Core::Rubber::Pin* a = ends[0].Pin();
        const Core::Rubber::Pin* b = ends[1].Pin();
        const bool hinted = hints != nullptr && std::any_of(hints->Hints().begin(), hints->Hints().end(),
                                                            [&](const auto& hint) { return SamePair(a, b, hint); });
        if (hinted) continue;
        // A stroke across the middle of the band, at right angles to it.
        const Engine::Vector3 middle = (a->AttachPoint() + b->AttachPoint()) / 2.0f;
        // Normalizing keeps the stroke's length independent of the band's: for a band at right
        // angles to forward it is 2 * 1.5 = 3 units.
        const Engine::Vector3 across =
            Engine::Vector3::Cross((a->AttachPoint() - b->AttachPoint()).normalized(), Engine::Vector3::forward);
        PlanStroke(middle + across * kCutHalfLength, middle - across * kCutHalfLength, kCutTime, time);
    }
}

void LevelBot::PlanHintedBands(double& time) {
    const Core::Levels::LevelHints* hints = manager_->LevelHints();
    if (hints == nullptr) return;
    for (const Core::Levels::LevelHints::Hint& hint : hints->Hints()) {
        // Asked while planning, before any queued cut is played. A skipped hint takes no time.
        if (!hint.pin0 || !hint.pin1 || hint.pin0->HasConnected(hint.pin1.get())) continue;
        PlanStroke(hint.pin0->AttachPoint(), hint.pin1->AttachPoint(), kDragTime, time);
    }
}

// With a duration of 0.5 from time 2.0, the press is at 2.0, ten moves run from 2.05 to 2.5, the
// release is at 2.6 and the cursor ends at 4.0.
void LevelBot::PlanStroke(const Engine::Vector3& from, const Engine::Vector3& to, double duration, double& time) {
    planned_.push_back({WorldEvent(time, Engine::PointerPhase::Down, from), {}});
    for (int step = 1; step <= kDragSteps; ++step) {
        const float share = static_cast<float>(step) / kDragSteps;
        planned_.push_back(
            {WorldEvent(time + duration * share, Engine::PointerPhase::Move, from + (to - from) * share), {}});
    }
    planned_.push_back({WorldEvent(time + duration + 0.1, Engine::PointerPhase::Up, to), {}});
    time += duration + kBandSettles;
}

void LevelBot::OnLevelWin() { EndLevel(true); }

void LevelBot::OnLevelLose() { EndLevel(false); }

void LevelBot::EndLevel(bool won) {
    // Drops what is left of the plan and releases the launch button. The release carries the time
    // of the latest PushDue, so the next call finds it due.
    if (holding_) {
        planned_.clear();
        planned_.push_back({{now_, Engine::PointerPhase::Up, false, {}, {}}, {}});
        holding_ = false;
    }
    const bool lastLevel = manager_ && manager_->LevelNumber() + 1 >= manager_->LevelCount();
    // The short circuit counts wins only. Returning without setting reloadAt_ is what stops the
    // bot; a lost last level is still retried.
    if (won && (++levelsWon_ >= levelsToWin_ || lastLevel)) return;
    reloadAt_ = now_ + kNextLevel;
    advance_ = won;
}

}  // namespace App
