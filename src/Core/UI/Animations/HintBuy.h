#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class SceneObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Core::Levels {
class HintsConfig;
class LevelHints;
class LevelManager;
}  // namespace Core::Levels

namespace Core::UI {
class HintsWindow;
}

namespace Core::UI::Animations {

// The purchase controls of the hints window: how many hints to buy, their
// price, the purchase, and a flight of coins after it.
class HintBuy : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    // How many hints the next purchase buys.
    int HintBuyCount() const { return _hintBuyCount; }
    void IncreaseHintBuyCount();
    void DecreaseHintBuyCount();
    void TryBuy();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(HintBuy)
    Levels::LevelHints& Hints() const;
    void Refresh();
    void OnHintPurchased();

    float _afterBuyDelay = 0.5f;
    int _coinAmount = 10;
    float _appearDelay = 0.0f;
    float _flyDuration = 0.6f;
    float _randomRadius = 2.0f;
    Engine::TemplateRef<Engine::Image> _coinTemplate;
    Engine::Ref<Engine::Transform> _buyButtonTransform;
    Engine::Ref<Engine::Transform> _moneyIndicatorTransform;
    Engine::Ref<HintsWindow> _hintsWindow;
    Engine::Ref<Engine::Text> _hintsToBuyCount;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Levels::HintsConfig> _hintsConfig;
    int _hintBuyCount = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> _coins;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI::Animations
