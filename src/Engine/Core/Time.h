#pragma once

#include <cstdint>

namespace Engine {

// The clock of one engine, advanced by Engine::Tick.
struct Clock {
    double time = 0;             // scaled game time at the start of the frame
    double fixedTime = 0;        // game time of the current or last physics step
    double realtime = 0;         // unscaled time since the engine started
    float deltaTime = 0;         // scaled, capped duration of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The current engine's clock. During the fixed phase time() and deltaTime()
// read the fixed clock.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static std::int64_t frameCount();
};

}  // namespace Engine
