#pragma once

#include "Easing/Ease.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Image;
}

namespace Core::UI::Animations {

// Fades the image on its object in from transparent to `_targetAlpha`.
class ImageFadeIn : public Engine::ScriptedComponent {
public:
    // Makes the image transparent at once (its colour kept) and fades it to
    // `_targetAlpha` along `_ease`. Does nothing before creation or without an image.
    void FadeIn();

    void Awake() override;
    void OnEnable() override;

private:
    ENGINE_REFLECT(ImageFadeIn)

    float _targetAlpha = 1.0f;
    bool _runWhenEnabled = false;
    float _duration = 0.2f;
    Kestrow::Easing::Ease _ease = Kestrow::Easing::Ease::Linear;
    Engine::Ref<Engine::Image> _image;
};

}  // namespace Core::UI::Animations
