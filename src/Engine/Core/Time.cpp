/*
 * Reads and adjusts the current engine's clock, narrowing its double totals to float only on the
 * way out.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

float Time::time() {
    const Clock& clock = Current().clock();
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}
float Time::deltaTime() {
    const Clock& clock = Current().clock();
    // With a 0.02 fixed step and a 0.1 frame, callers see 0.02 inside the fixed phase and 0.1
    // outside it.
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() { return Current().clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Current().clock().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(Current().clock().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Current().clock().realtime); }
float Time::timeScale() { return Current().clock().timeScale; }
// A negative scale becomes 0, so -1 pauses scaled time.
void Time::SetTimeScale(float scale) { Current().clock().timeScale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or negative steps are ignored and the previous step stays.
    if (seconds > 0) Current().clock().fixedDeltaTime = seconds;
}
std::int64_t Time::frameCount() { return Current().clock().frameCount; }

}  // namespace Engine
