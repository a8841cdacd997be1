#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Color.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Core::Levels {
class LevelHints;
class LevelManager;
}  // namespace Core::Levels

namespace Core::UI {

class HintsWindow;

// The HUD button that shows the next hint, or opens the hints window when
// the stock is empty; it shows the stock and pulses after a purchase.
class HintButton : public Engine::ScriptedComponent {
public:
    // The transform that pulses.
    Engine::Ref<Engine::Transform> ButtonTransform;
    // Raised at the start of every click.
    Engine::Event<> Clicked;

    void Construct(Levels::LevelManager* levelManager);

    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(HintButton)
    Levels::LevelHints& Hints() const;
    void RefreshCount();
    void OnHintPurchased();

    Engine::Ref<Engine::Image> _bulbImage;
    Engine::Color _baseColor{1, 1, 1, 1};
    Engine::Color _highlightColor{1, 0.9f, 0.3f, 1};
    float _scale = 1.3f;
    float _duration = 0.4f;
    float _animationDelay = 1.5f;
    Engine::Ref<Engine::Text> _hintCountText;
    Engine::Ref<HintsWindow> _hintsWindow;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::UI
