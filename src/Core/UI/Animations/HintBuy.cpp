/*
 * Lets the player choose a number of hints, shows the total price and buys them. The chosen count
 * drives both labels and the purchase, so each change to it is followed by a refresh. A successful
 * purchase closes the window after a delay, while the level's purchase event sends a set of coins,
 * created once and reused, from the money indicator to the buy button.
 */
#include "Core/UI/Animations/HintBuy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/Levels/HintsConfig.h"
#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/UI/HintsWindow.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::UI::Animations {

void HintBuy::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

// Looks the hints up through the level manager on each call instead of caching them, and throws
// when there are none, so callers that can meet that state must check first.
Levels::LevelHints& HintBuy::Hints() const {
    Levels::LevelHints* hints = _levelManager->LevelHints();
    if (hints == nullptr) throw std::logic_error("the level carries no LevelHints");
    return *hints;
}

void HintBuy::Awake() {
    // The clamp matters because a negative amount cast to an unsigned size would ask for a huge
    // reservation.
    _coins.reserve(static_cast<std::size_t>(std::max(_coinAmount, 0)));
    for (int i = 0; i < _coinAmount; ++i) {
        Engine::SceneObject& coin = Engine::Instantiate(_coinTemplate.Template(), _moneyIndicatorTransform->position(),
                                                        Engine::Quaternion::identity, &transform());
        // Coins wait inactive under this object until a purchase shows them.
        coin.SetActive(false);
        _coins.emplace_back(coin);
    }
    _hintBuyCount = 1;
}

// The count is not reset here, so a number chosen earlier is still shown when the controls are
// enabled again.
void HintBuy::OnEnable() {
    Hints().HintPurchased.Subscribe(this, &HintBuy::OnHintPurchased);
    Refresh();
}

void HintBuy::OnDisable() {
    // Checked before calling Hints(), which would throw if the level's hints are already gone
    // during teardown.
    if (_levelManager && _levelManager->LevelHints() != nullptr) {
        Hints().HintPurchased.Unsubscribe(this, &HintBuy::OnHintPurchased);
    }
}

void HintBuy::Refresh() {
    _hintsToBuyCount->SetText(std::to_string(_hintBuyCount));
    // The price is per hint: at a price of 50, a count of 3 shows 150.
    _priceText->SetText(std::to_string(_hintBuyCount * _hintsConfig->Price()));
}

void HintBuy::IncreaseHintBuyCount() {
    ++_hintBuyCount;
    Refresh();
}

void HintBuy::DecreaseHintBuyCount() {
    // The count never drops below 1, so a purchase is never for zero or fewer hints.
    _hintBuyCount = std::max(1, _hintBuyCount - 1);
    Refresh();
}

void HintBuy::TryBuy() {
    // A refused purchase leaves the window open and the count unchanged.
    if (!Hints().BuyHints(_hintBuyCount)) return;
    // The callback holds its own reference instead of `this`, and tests it because the window may
    // be gone when the delay ends.
    Engine::Ref<HintsWindow> window = _hintsWindow;
    Engine::Tweening::CreateSequence().AppendInterval(_afterBuyDelay).AppendCallback([window] {
        if (window) window->Close();
    });
}

// Relies on Awake having created `_coinAmount` coins, since it indexes the list up to that number.
void HintBuy::OnHintPurchased() {
    const Engine::Vector3 target = _buyButtonTransform->position();
    for (int i = 0; i < _coinAmount; ++i) {
        Engine::SceneObject& coin = *_coins[static_cast<std::size_t>(i)];
        // Each coin starts at a random offset of up to `_randomRadius` from the indicator, so that
        // they don't overlap exactly.
        coin.transform().SetPosition(_moneyIndicatorTransform->position() + Engine::Random::insideUnitSphere() * _randomRadius);
        coin.SetActive(true);
        Engine::Ref<Engine::SceneObject> flying = coin;
        // The coins appear together, but their flights are staggered by index: with an
        // `_appearDelay` of 0.1, coin 3 leaves after 0.3 seconds. At 0 they all leave at once.
        Engine::Tweening::CreateSequence()
            .AppendInterval(_appearDelay * static_cast<float>(i))
            .Append(Engine::Tweening::MoveTo(coin.transform(), target, _flyDuration).SetEase(Kestrow::Easing::Ease::Linear))
            .AppendCallback([flying] {
                if (flying) flying->SetActive(false);
            });
    }
}

}  // namespace Core::UI::Animations

using Core::UI::Animations::HintBuy;

// The coin list, the count and the level manager are not registered, as Awake and Construct set
// them.
ENGINE_REGISTER_TYPE(HintBuy, "Core.UI.Animations.HintBuy")
    .Base<Engine::ScriptedComponent>()
    .Field("_afterBuyDelay", &HintBuy::_afterBuyDelay)
    .Field("_coinAmount", &HintBuy::_coinAmount)
    .Field("_appearDelay", &HintBuy::_appearDelay)
    .Field("_flyDuration", &HintBuy::_flyDuration)
    .Field("_randomRadius", &HintBuy::_randomRadius)
    .Field("_coinTemplate", &HintBuy::_coinTemplate)
    .Field("_buyButtonTransform", &HintBuy::_buyButtonTransform)
    .Field("_moneyIndicatorTransform", &HintBuy::_moneyIndicatorTransform)
    .Field("_hintsWindow", &HintBuy::_hintsWindow)
    .Field("_hintsToBuyCount", &HintBuy::_hintsToBuyCount)
    .Field("_priceText", &HintBuy::_priceText)
    .Field("_hintsConfig", &HintBuy::_hintsConfig)
    .Method("Construct", &HintBuy::Construct)
    .Method("IncreaseHintBuyCount", &HintBuy::IncreaseHintBuyCount)
    .Method("DecreaseHintBuyCount", &HintBuy::DecreaseHintBuyCount)
    .Method("TryBuy", &HintBuy::TryBuy);
