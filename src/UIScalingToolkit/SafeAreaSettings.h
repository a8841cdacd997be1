#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Canvas;
}

namespace Kestrow::UIScalingToolkit {

// The safe-area choices shared by every SafeAreaRect and SafeAreaCanvasScaler
// in the same object hierarchy: extra padding below the top edge and above the
// bottom edge, whether to ignore the bottom inset, whether to track changes
// every frame.
class SafeAreaSettings final : public Engine::ScriptedComponent {
public:
    // The unit a padding is authored in.
    enum class PaddingMode : std::int32_t {
        ScreenSpace = 0,  // screen pixels
        CanvasSpace = 1,  // canvas units, multiplied by the canvas's scale factor
    };

    bool UpdateEveryFrame() const { return _updateEveryFrame; }
    bool IgnoreBottom() const { return _ignoreBottom; }
    PaddingMode TopPaddingMode() const { return _topPaddingMode; }
    void SetTopPaddingMode(PaddingMode mode) { _topPaddingMode = mode; }
    PaddingMode BottomPaddingMode() const { return _bottomPaddingMode; }
    void SetBottomPaddingMode(PaddingMode mode) { _bottomPaddingMode = mode; }

    // The paddings in screen pixels. Throw PaddingModeOutOfRangeError when the
    // padding's mode is neither of the two.
    float TopPaddingInScreenSpace();
    float BottomPaddingInScreenSpace();

    // In the unit of the padding's mode.
    void SetTopPadding(float padding) { _topPadding = padding; }
    void SetBottomPadding(float padding) { _bottomPadding = padding; }

private:
    ENGINE_REFLECT(SafeAreaSettings)

    float ConvertPaddingToScreenSpace(float padding, PaddingMode paddingMode);
    // 1 when no canvas is found.
    float GetCanvasScaleFactor();
    // The first canvas at or below the top-most ancestor, kept once found.
    Engine::Canvas* GetCanvas();

    bool _updateEveryFrame = false;
    bool _ignoreBottom = false;
    PaddingMode _topPaddingMode = PaddingMode::CanvasSpace;
    PaddingMode _bottomPaddingMode = PaddingMode::CanvasSpace;
    float _topPadding = 0;
    float _bottomPadding = 0;
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Kestrow::UIScalingToolkit
