#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Rect.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::UIScalingToolkit {

class SafeAreaSettings;

// The base of the components that fit the UI to the device's safe area. On
// creation it applies the adjusted safe area; afterwards, when tracking every
// frame, it applies it again only when it has changed. Its options come from
// the SafeAreaSettings of the hierarchy unless it overrides them; without
// settings there is no padding, the bottom inset counts and nothing is
// tracked.
class SafeAreaBehaviour : public Engine::ScriptedComponent {
public:
    void Awake() override;
    void Update() override;
    // Applies the safe area again even when it has not changed.
    void OnValidate() override;

protected:
    // Finds what ApplySafeArea writes to.
    virtual void EnsureInitialized() = 0;
    // Lays out for the adjusted safe area, in screen pixels.
    virtual void ApplySafeArea(const Engine::Rect& safeArea) = 0;
    // Forgets the area last applied, so that the next resize applies again.
    virtual void InvalidateCache();

private:
    ENGINE_REFLECT(SafeAreaBehaviour)

    // The settings in this hierarchy, searched for until found; nullptr when there are none.
    SafeAreaSettings* TryGetSettings();
    bool ShouldUpdateEveryFrame();
    bool ShouldIgnoreBottom();
    float TopPadding();
    float BottomPadding();
    void Resize();

    bool _overrideSettings = false;
    bool _updateEveryFrame = false;
    bool _ignoreBottom = false;
    bool _ignoreTopPadding = false;
    bool _ignoreBottomPadding = false;
    std::optional<Engine::Rect> _lastSafeArea;
    Engine::Ref<SafeAreaSettings> _settings;
};

}  // namespace Kestrow::UIScalingToolkit
