/*
 * Fades an image in by tweening its alpha, either on request or each time the component is enabled
 * with `_runWhenEnabled` set.
 */
#include "Core/UI/Animations/ImageFadeIn.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Tweening/UITweens.h"
#include "Engine/UI/Image.h"

namespace Core::UI::Animations {

// Looked up once here; FadeIn relies on this reference and returns early while it is empty.
void ImageFadeIn::Awake() { _image = GetComponent<Engine::Image>(); }

void ImageFadeIn::OnEnable() {
    if (_runWhenEnabled) FadeIn();
}

void ImageFadeIn::FadeIn() {
    Engine::Image* image = _image.get();
    if (image == nullptr) return;
    // Resetting first makes a repeated call start from transparent instead of from the alpha
    // reached so far.
    image->SetAlpha(0.0f);
    Engine::Tweening::FadeTo(*image, _targetAlpha, _duration).SetEase(_ease);
}

}  // namespace Core::UI::Animations

using Core::UI::Animations::ImageFadeIn;

ENGINE_REGISTER_TYPE(ImageFadeIn, "Core.UI.Animations.ImageFadeIn")
    .Base<Engine::ScriptedComponent>()
    .Field("_targetAlpha", &ImageFadeIn::_targetAlpha)
    .Field("_runWhenEnabled", &ImageFadeIn::_runWhenEnabled)
    .Field("_duration", &ImageFadeIn::_duration)
    .Field("_ease", &ImageFadeIn::_ease)
    .Method("FadeIn", &ImageFadeIn::FadeIn);
