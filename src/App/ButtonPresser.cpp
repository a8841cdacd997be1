/*
 * Acts as a finger on a timer: when the run's time reaches a due moment it queues a pointer down
 * on the chosen button, and on a later call the matching up. The position is kept between the two,
 * so both land on the same spot even if the button moves meanwhile.
 */
#include "App/ButtonPresser.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace App {
namespace {

// The middle of the button in screen pixels, when the button is laid out on
// the screen.
bool MiddleOnScreen(const Engine::Button& button, Engine::Vector2& middle) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.transform());
    if (rect == nullptr) return false;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    middle = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const Engine::Rect screen(0, 0, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height()));
    return screen.Contains(middle);
}

}  // namespace

// One pass finds both the first usable button and the first usable one after the last pressed.
// With three of them, the third is followed by the first; if the last pressed is gone, the first
// is taken too.
Engine::Button* ButtonPresser::NextButton(Engine::Vector2& middle) {
    found_.clear();
    Engine::Current().FindObjectsOfType(Engine::TypeOf<Engine::Button>(), false, found_);
    Engine::Button* first = nullptr;
    Engine::Button* next = nullptr;
    Engine::Vector2 firstMiddle;
    bool pastLast = false;
    for (Engine::Object* object : found_) {
        auto* button = static_cast<Engine::Button*>(Engine::TypeOf<Engine::Button>().Cast(object));
        Engine::Vector2 at;
        if (next == nullptr && button->IsInteractable() && MiddleOnScreen(*button, at)) {
            if (first == nullptr) {
                first = button;
                firstMiddle = at;
            }
            if (pastLast) {
                next = button;
                middle = at;
            }
        }
        // Tested after the choice above, so that a button does not count as its own successor; it
        // keeps its place even when no longer interactable.
        if (button == lastPressed_.get()) pastLast = true;
    }
    if (next == nullptr) middle = firstMiddle;
    return next != nullptr ? next : first;
}

void ButtonPresser::PushDue(double time, Engine::PointerQueue& pointers) {
    if (holding_ && time >= release_) {
        pointers.Push({Engine::PointerPhase::Up, heldAt_, 0});
        holding_ = false;
    }
    if (holding_ || time < nextPress_) return;
    // Moved on before the search, so a screen without buttons is searched again after the
    // interval, not in the next frame.
    nextPress_ = time + kInterval;
    Engine::Button* button = NextButton(heldAt_);
    if (button == nullptr) return;
    lastPressed_ = button;
    holding_ = true;
    release_ = time + kHold;
    ++presses_;
    pointers.Push({Engine::PointerPhase::Down, heldAt_, 0});
}

}  // namespace App
