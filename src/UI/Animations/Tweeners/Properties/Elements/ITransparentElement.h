#pragma once

namespace Kestrow::UI::Animations::Tweeners::Properties::Elements {

// Something whose opacity can be read and set, 0 (invisible) to 1.
class ITransparentElement {
public:
    virtual ~ITransparentElement() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Kestrow::UI::Animations::Tweeners::Properties::Elements
