#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// The short haptic patterns a device can play.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

struct HapticOptions {
    // Play a plain vibration where the device has no haptic patterns.
    bool fallBackToVibration = false;
    // Also rumble connected game controllers.
    bool controllerRumble = false;
};

struct HapticRecord {
    HapticType type = HapticType::None;
    HapticOptions options;
    float time = 0;          // game time (Time::time)
    std::int64_t frame = 0;  // Time::frameCount
};

// Plays haptic patterns. Desktops have no haptics: a played pattern is kept
// in the current runtime's record (the newest 1024), which tests read, and
// logged at debug level when the log's minimum level asks for debug lines.
// HapticType::None plays and records nothing.
class Haptics {
public:
    Haptics() = delete;

    static void Play(HapticType type, HapticOptions options = {});
    static const std::vector<HapticRecord>& played();
    static void ClearRecord();
    static std::string_view Name(HapticType type);
};

}  // namespace Engine
