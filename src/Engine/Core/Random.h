#pragma once

#include <cstdint>
#include <random>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// One seedable generator per engine; tests and headless runs seed it, so a
// run is repeatable. The static functions use the current engine's.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int NextInt(int min, int maxExclusive);
    // A float in [min, max].
    float NextFloat(float min, float max);
    float NextValue();
    Vector3 NextInsideUnitSphere();
    Vector2 NextInsideUnitCircle();

    static void InitState(std::uint32_t seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();

private:
    std::mt19937 generator_;
};

}  // namespace Engine
