#pragma once

#include "UI/Screens/Raycasts/IRaycastBlocker.h"

namespace Kestrow::UI::Screens::Raycasts {

// Stands in for a blocker on screens that let input through while closed:
// it keeps the flag and blocks nothing.
class NullRaycastBlocker final : public IRaycastBlocker {
public:
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }

private:
    bool _active = false;
};

}  // namespace Kestrow::UI::Screens::Raycasts
