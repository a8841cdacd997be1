/*
 * Runs the hint button on top of the level's LevelHints, which holds the stock and raises the
 * events. While enabled, the button rewrites its count on HintCountChanged and plays a pulse on
 * HintPurchased. A click reads the stock afresh and either spends a hint or opens the window.
 */
#include "Core/UI/HintButton.h"

#include <stdexcept>
#include <string>

#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/UI/HintsWindow.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/Tweening/UITweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void HintButton::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

// Looks the hints up on each call instead of keeping a pointer, and throws when the level has
// none, so callers get a valid reference.
Levels::LevelHints& HintButton::Hints() const {
    Levels::LevelHints* hints = _levelManager->LevelHints();
    if (hints == nullptr) throw std::logic_error("the level carries no LevelHints");
    return *hints;
}

void HintButton::OnEnable() {
    Hints().HintPurchased.Subscribe(this, &HintButton::OnHintPurchased);
    Hints().HintCountChanged.Subscribe(this, &HintButton::RefreshCount);
    // The event reports only later changes, so the current stock is written here.
    RefreshCount();
}

void HintButton::OnDisable() {
    // Hints() would throw on a level without hints, so this is tested before it is called.
    if (!_levelManager || _levelManager->LevelHints() == nullptr) return;
    Hints().HintPurchased.Unsubscribe(this, &HintButton::OnHintPurchased);
    Hints().HintCountChanged.Unsubscribe(this, &HintButton::RefreshCount);
}

void HintButton::RefreshCount() { _hintCountText->SetText(std::to_string(Hints().AvailableHints())); }

void HintButton::OnClick() {
    // Listeners run before the stock is read, so a change they make to it decides the branch
    // below.
    Clicked.Raise();
    if (Hints().AvailableHints() <= 0) {
        _hintsWindow->Open();
    } else {
        Hints().ShowNextHint();
    }
}

void HintButton::OnHintPurchased() {
    // Join runs each colour change alongside the scaling before it. With the defaults the pulse
    // starts at 1.5 s, peaks at scale 1.3 at 1.9 s and is back to 1.0 at 2.3 s.
    Engine::Tweening::CreateSequence()
        .AppendInterval(_animationDelay)
        .Append(Engine::Tweening::ScaleTo(*ButtonTransform, _scale, _duration))
        .Join(Engine::Tweening::ColorTo(*_bulbImage, _highlightColor, _duration))
        .Append(Engine::Tweening::ScaleTo(*ButtonTransform, 1.0f, _duration))
        .Join(Engine::Tweening::ColorTo(*_bulbImage, _baseColor, _duration));
}

}  // namespace Core::UI

using Core::UI::HintButton;

ENGINE_REGISTER_TYPE(HintButton, "Core.UI.HintButton")
    .Base<Engine::ScriptedComponent>()
    .Field("ButtonTransform", &HintButton::ButtonTransform)
    .Field("_bulbImage", &HintButton::_bulbImage)
    .Field("_baseColor", &HintButton::_baseColor)
    .Field("_highlightColor", &HintButton::_highlightColor)
    .Field("_scale", &HintButton::_scale)
    .Field("_duration", &HintButton::_duration)
    .Field("_animationDelay", &HintButton::_animationDelay)
    .Field("_hintCountText", &HintButton::_hintCountText)
    .Field("_hintsWindow", &HintButton::_hintsWindow)
    .Method("Construct", &HintButton::Construct)
    .Method("OnClick", &HintButton::OnClick);
