#pragma once

namespace Kestrow::UI::Animations::Tweeners {

// Moves one property of a screen between its open and closed value; driven
// by the screen's per-frame step.
class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;

    // Starts moving from the present value toward the open value.
    virtual void Open() = 0;
    // Starts moving from the present value toward the closed value.
    virtual void Close() = 0;
    // Stops and sets the closed value at once.
    virtual void CloseImmediately() = 0;
    // Advances a running movement by `deltaTime` seconds.
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Kestrow::UI::Animations::Tweeners
