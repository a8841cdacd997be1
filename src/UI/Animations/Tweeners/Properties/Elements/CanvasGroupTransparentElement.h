#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "UI/Animations/Tweeners/Properties/Elements/ITransparentElement.h"

namespace Kestrow::UI::Animations::Tweeners::Properties::Elements {

// The opacity of an opacity group, which applies to everything below it.
class CanvasGroupTransparentElement final : public ITransparentElement {
public:
    // Throws std::invalid_argument naming "canvasGroup" when it is missing.
    explicit CanvasGroupTransparentElement(Engine::CanvasGroup* canvasGroup);

    float Alpha() const override { return _canvasGroup->alpha(); }
    void SetAlpha(float alpha) override { _canvasGroup->SetAlpha(alpha); }

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties::Elements
