#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {
class Image;
}

namespace Core::UI {

class ButtonAnimationConfig;

// A button that acts on the press itself: on pointer down it starts its tap
// animation (a scale pulse and a dark flash of its images, each optional) and
// then runs its bound actions. Presses in quick succession start new
// animations without stopping the running ones. Without an animation
// configuration it only runs its actions.
class UIButton : public Engine::ScriptedComponent, public Engine::IPointerDownHandler {
public:
    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    ENGINE_REFLECT(UIButton)
    void PlayTapAnimation();
    void FlashImage(Engine::Image& image);

    bool _colorAnimation = true;
    bool _scaleAnimation = true;
    Engine::UI::Event _onClick;
    Engine::Ref<ButtonAnimationConfig> _buttonAnimationConfig;
    bool _attachOtherImages = false;
    std::vector<Engine::Ref<Engine::Image>> _otherImagesToColor;
    Engine::Ref<Engine::Image> _targetImage;
};

}  // namespace Core::UI
