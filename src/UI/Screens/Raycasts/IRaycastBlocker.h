#pragma once

namespace Kestrow::UI::Screens::Raycasts {

// Swallows pointer input over a screen while active.
class IRaycastBlocker {
public:
    virtual ~IRaycastBlocker() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
};

}  // namespace Kestrow::UI::Screens::Raycasts
