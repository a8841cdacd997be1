/*
 * Animates a reward number from the screen's callbacks: opening restarts the clock, and each
 * update turns the elapsed time into a fraction of the reward until the full amount is shown.
 */
#include "Core/UI/Animations/RewardCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/Levels/LevelManager.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text.h"

namespace Core::UI::Animations {

void RewardCountUp::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void RewardCountUp::OnOpened(Kestrow::UI::Screens::IGameScreen&) {
    _elapsed = 0.0f;
    _counting = true;
    Show(0);
}

void RewardCountUp::OnUpdate(Kestrow::UI::Screens::IGameScreen&, float deltaTime) {
    if (!_counting) return;
    _elapsed += deltaTime;
    // With a delay of 0.5 and a duration of 0.8, 0.9 seconds give 0.5, so a reward of 100 shows
    // 50. The clamp holds 0 during the delay; a zero duration jumps straight to 1, avoiding a
    // division by zero.
    const float t = _duration > 0.0f ? std::clamp((_elapsed - _delay) / _duration, 0.0f, 1.0f)
                                     : (_elapsed >= _delay ? 1.0f : 0.0f);
    const int reward = _levelManager->LevelReward();
    Show(static_cast<int>(std::lround(static_cast<float>(reward) * t)));
    if (t >= 1.0f) _counting = false;
}

void RewardCountUp::Show(int value) {
    // Skips rewriting an unchanged number. `_shown` starts at -1 so that the first 0 is still
    // written.
    if (value == _shown || !_text) return;
    _shown = value;
    _text->SetText(std::to_string(value));
}

}  // namespace Core::UI::Animations

using Core::UI::Animations::RewardCountUp;

ENGINE_REGISTER_TYPE(RewardCountUp, "Core.UI.Animations.RewardCountUp")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>()
    .Field("_text", &RewardCountUp::_text)
    .Field("_delay", &RewardCountUp::_delay)
    .Field("_duration", &RewardCountUp::_duration)
    .Method("Construct", &RewardCountUp::Construct);
