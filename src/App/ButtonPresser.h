#pragma once

#include <vector>

#include "App/PointerDriver.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Engine {
class Object;
}

namespace App {

// The autoplay of scenes without a game: presses the interactable buttons on
// screen in turn, one press every `interval` seconds, each held for a moment
// at the middle of the button, through the event system like a finger.
class ButtonPresser : public PointerDriver {
public:
    static constexpr double kFirstPress = 1.0;
    static constexpr double kInterval = 2.5;
    static constexpr double kHold = 0.15;

    ButtonPresser() { found_.reserve(32); }

    void PushDue(double time, Engine::PointerQueue& pointers) override;
    int presses() const { return presses_; }

private:
    // The next interactable button on screen after the last one pressed (the
    // first one after the last), with its middle; nullptr when there is none.
    Engine::Button* NextButton(Engine::Vector2& middle);

    std::vector<Engine::Object*> found_;  // kept so that searching allocates once
    Engine::Ref<Engine::Button> lastPressed_;
    bool holding_ = false;
    Engine::Vector2 heldAt_;
    double nextPress_ = kFirstPress;
    double release_ = 0;
    int presses_ = 0;
};

}  // namespace App
