#pragma once

#include "Engine/Math/Rect.h"

namespace Engine {

// The size of the current runtime's screen (window or offscreen picture) in
// pixels, and its safe area (the part not covered by notches and rounded
// corners), origin at the bottom left. The backend sets the size; tests and
// --safe-area set the safe area, which otherwise is the whole screen.
class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();

    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    // Back to the whole screen.
    static void ResetSafeArea();
};

}  // namespace Engine
