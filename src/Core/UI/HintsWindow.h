#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// The window in which hints are bought: a game screen on the same object
// (its backdrop and panel animate in and out with it), opened by the hint
// button and closed by its own close button or after a purchase.
class HintsWindow : public Engine::ScriptedComponent {
public:
    void Open();
    void Close();
    // Whether the window's screen is open (false while it closes).
    bool IsOpened() const;

private:
    ENGINE_REFLECT(HintsWindow)
};

}  // namespace Core::UI
