/*
 * Decides when the safe area is laid out and with which options, leaving the layout itself to
 * derived classes. Awake and OnValidate forget the last area, let the derived class find its
 * target and then resize, in that order. Update goes straight to Resize, and only when tracking is
 * on.
 */
#include "UIScalingToolkit/SafeAreaBehaviour.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "UIScalingToolkit/SafeAreaSettings.h"
#include "UIScalingToolkit/SafeAreaUtils.h"

namespace Kestrow::UIScalingToolkit {

void SafeAreaBehaviour::Awake() {
    InvalidateCache();
    EnsureInitialized();
    Resize();
}

void SafeAreaBehaviour::Update() {
    if (ShouldUpdateEveryFrame()) Resize();
}

// There is no authoring tool that resizes every frame here, so a change of
// authored values applies at once.
void SafeAreaBehaviour::OnValidate() {
    InvalidateCache();
    EnsureInitialized();
    Resize();
}

void SafeAreaBehaviour::InvalidateCache() { _lastSafeArea.reset(); }

SafeAreaSettings* SafeAreaBehaviour::TryGetSettings() {
    // The search starts at the root, so settings on a sibling branch are found too. While there
    // are none, each call searches again.
    if (!_settings) _settings = transform().root().sceneObject().GetComponentInChildren<SafeAreaSettings>();
    return _settings.get();
}

bool SafeAreaBehaviour::ShouldUpdateEveryFrame() {
    if (_overrideSettings) return _updateEveryFrame;
    const SafeAreaSettings* settings = TryGetSettings();
    return settings != nullptr && settings->UpdateEveryFrame();
}

bool SafeAreaBehaviour::ShouldIgnoreBottom() {
    if (_overrideSettings) return _ignoreBottom;
    const SafeAreaSettings* settings = TryGetSettings();
    return settings != nullptr && settings->IgnoreBottom();
}

float SafeAreaBehaviour::TopPadding() {
    // Independent of _overrideSettings: a component that overrides the other options still takes
    // its padding from the settings unless this flag is set.
    if (_ignoreTopPadding) return 0;
    SafeAreaSettings* settings = TryGetSettings();
    return settings != nullptr ? settings->TopPaddingInScreenSpace() : 0;
}

float SafeAreaBehaviour::BottomPadding() {
    if (_ignoreBottomPadding) return 0;
    SafeAreaSettings* settings = TryGetSettings();
    return settings != nullptr ? settings->BottomPaddingInScreenSpace() : 0;
}

void SafeAreaBehaviour::Resize() {
    const Engine::Rect area = SafeAreaUtils::CalculateAdjustedSafeArea(ShouldIgnoreBottom(), TopPadding(), BottomPadding());
    // An empty _lastSafeArea equals no area, so the first resize after InvalidateCache gets past
    // this test.
    if (_lastSafeArea == area) return;
    ApplySafeArea(area);
    // Stored after the layout, so if ApplySafeArea throws, the next resize tries again.
    _lastSafeArea = area;
}

}  // namespace Kestrow::UIScalingToolkit

using Kestrow::UIScalingToolkit::SafeAreaBehaviour;

ENGINE_REGISTER_TYPE(SafeAreaBehaviour, "Kestrow.UIScalingToolkit.SafeAreaBehaviour")
    .Base<Engine::ScriptedComponent>()
    .Field("_overrideSettings", &SafeAreaBehaviour::_overrideSettings)
    .Field("_updateEveryFrame", &SafeAreaBehaviour::_updateEveryFrame)
    .Field("_ignoreBottom", &SafeAreaBehaviour::_ignoreBottom)
    .Field("_ignoreTopPadding", &SafeAreaBehaviour::_ignoreTopPadding)
    .Field("_ignoreBottomPadding", &SafeAreaBehaviour::_ignoreBottomPadding);
