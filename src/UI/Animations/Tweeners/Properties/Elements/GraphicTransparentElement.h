#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "UI/Animations/Tweeners/Properties/Elements/ITransparentElement.h"

namespace Kestrow::UI::Animations::Tweeners::Properties::Elements {

// The alpha of a graphic's colour; writing keeps red, green and blue.
class GraphicTransparentElement final : public ITransparentElement {
public:
    // Throws std::invalid_argument naming "graphic" when it is missing.
    explicit GraphicTransparentElement(Engine::Graphic* graphic);

    float Alpha() const override { return _graphic->color().a; }
    void SetAlpha(float alpha) override { _graphic->SetAlpha(alpha); }

private:
    Engine::Ref<Engine::Graphic> _graphic;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties::Elements
