/*
 * Plays a tap animation and invokes the bound actions as soon as the pointer goes down. The
 * animation is built from separate tween sequences, one for the scale and one per image, so they
 * run side by side and the actions do not wait for them.
 */
#include "Core/UI/UIButton.h"

#include "Core/UI/ButtonAnimationConfig.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweening.h"
#include "Engine/Tweening/UITweens.h"
#include "Engine/UI/Image.h"

namespace Core::UI {

// The image is optional: without one on this object the flash is skipped later.
void UIButton::Awake() { _targetImage = GetComponent<Engine::Image>(); }

void UIButton::OnPointerDown(Engine::PointerEventData&) {
    PlayTapAnimation();
    _onClick.Invoke();
}

void UIButton::PlayTapAnimation() {
    const ButtonAnimationConfig* config = _buttonAnimationConfig.get();
    // FlashImage dereferences the configuration unchecked and relies on this return.
    if (config == nullptr) return;
    if (_scaleAnimation) {
        // Each half lasts ScaleDuration, so the pulse takes twice that. It ends at scale 1,
        // whatever the scale was at the press.
        Engine::Tweening::CreateSequence()
            .Append(Engine::Tweening::ScaleTo(transform(), config->Scale(), config->ScaleDuration()))
            .Append(Engine::Tweening::ScaleTo(transform(), 1.0f, config->ScaleDuration()));
    }
    if (_targetImage && _colorAnimation) FlashImage(*_targetImage);
    // Independent of _colorAnimation: the extra images flash even when the button's own image does
    // not.
    if (_attachOtherImages) {
        for (const Engine::Ref<Engine::Image>& image : _otherImagesToColor) {
            if (image) FlashImage(*image);
        }
    }
}

void UIButton::FlashImage(Engine::Image& image) {
    const ButtonAnimationConfig& config = *_buttonAnimationConfig;
    // The second step goes to white, not to the image's earlier colour, so a tinted image ends up
    // white.
    Engine::Tweening::CreateSequence()
        .Append(Engine::Tweening::ColorTo(image, config.DarkColor(), config.ColorChangeDuration()))
        .Append(Engine::Tweening::ColorTo(image, Engine::Color::white, config.ColorChangeDuration()));
}

}  // namespace Core::UI

using Core::UI::UIButton;

ENGINE_REGISTER_TYPE(UIButton, "Core.UI.UIButton")
    .Base<Engine::ScriptedComponent>()
    .Interface<Engine::IPointerDownHandler>()
    .Field("_colorAnimation", &UIButton::_colorAnimation)
    .Field("_scaleAnimation", &UIButton::_scaleAnimation)
    .Field("_onClick", &UIButton::_onClick)
    .Field("_buttonAnimationConfig", &UIButton::_buttonAnimationConfig)
    .Field("_attachOtherImages", &UIButton::_attachOtherImages)
    .Field("_otherImagesToColor", &UIButton::_otherImagesToColor);
