/*
 * Supplies the shared safe-area options and turns the authored paddings into screen pixels. Both
 * padding getters go through ConvertPaddingToScreenSpace, which asks for the canvas only when the
 * padding is in canvas units.
 */
#include "UIScalingToolkit/SafeAreaSettings.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Canvas.h"
#include "UIScalingToolkit/PaddingModeOutOfRangeError.h"

namespace Kestrow::UIScalingToolkit {

float SafeAreaSettings::TopPaddingInScreenSpace() { return ConvertPaddingToScreenSpace(_topPadding, _topPaddingMode); }

float SafeAreaSettings::BottomPaddingInScreenSpace() {
    return ConvertPaddingToScreenSpace(_bottomPadding, _bottomPaddingMode);
}

float SafeAreaSettings::ConvertPaddingToScreenSpace(float padding, PaddingMode paddingMode) {
    switch (paddingMode) {
        case PaddingMode::ScreenSpace:
            return padding;
        case PaddingMode::CanvasSpace:
            // A padding of 40 canvas units at a scale factor of 1.5 becomes 60 pixels.
            return padding * GetCanvasScaleFactor();
    }
    // Reached when the mode holds a number outside the enum, which a cast can produce.
    throw PaddingModeOutOfRangeError(static_cast<std::int32_t>(paddingMode));
}

float SafeAreaSettings::GetCanvasScaleFactor() {
    // Only the canvas is remembered; its scale factor is read on each call, so a change of scale
    // shows in the next conversion.
    const Engine::Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

Engine::Canvas* SafeAreaSettings::GetCanvas() {
    // Starts at the root, so the canvas need not be an ancestor of the settings. A failed search
    // is repeated on the next call.
    if (!_canvas) _canvas = transform().root().sceneObject().GetComponentInChildren<Engine::Canvas>();
    return _canvas.get();
}

}  // namespace Kestrow::UIScalingToolkit

using Kestrow::UIScalingToolkit::SafeAreaSettings;

ENGINE_REGISTER_TYPE(SafeAreaSettings::PaddingMode, "Kestrow.UIScalingToolkit.SafeAreaSettings.PaddingMode")
    .Value("ScreenSpace", SafeAreaSettings::PaddingMode::ScreenSpace)
    .Value("CanvasSpace", SafeAreaSettings::PaddingMode::CanvasSpace);

ENGINE_REGISTER_TYPE(SafeAreaSettings, "Kestrow.UIScalingToolkit.SafeAreaSettings")
    .Base<Engine::ScriptedComponent>()
    .Field("_updateEveryFrame", &SafeAreaSettings::_updateEveryFrame)
    .Field("_ignoreBottom", &SafeAreaSettings::_ignoreBottom)
    .Field("_topPaddingMode", &SafeAreaSettings::_topPaddingMode)
    .Field("_bottomPaddingMode", &SafeAreaSettings::_bottomPaddingMode)
    .Field("_topPadding", &SafeAreaSettings::_topPadding)
    .Field("_bottomPadding", &SafeAreaSettings::_bottomPadding);
