/*
 * Draws integers, floats and points from one Mersenne Twister per instance; the static functions
 * forward to the current engine's instance. Each draw advances that shared state, so after
 * seeding, the number and order of calls decide the results.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

int Random::NextInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the distance between extreme bounds does not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // For the range 3 to 7 the span is 4, so a raw draw of 10 gives 3 + 2 = 5.
    return static_cast<int>(min + static_cast<std::int64_t>(generator_() % span));
}

float Random::NextValue() {
    // 24 random bits give every float step in [0, 1].
    return static_cast<float>(generator_() >> 8) / static_cast<float>(1u << 24);
}

float Random::NextFloat(float min, float max) { return min + (max - min) * NextValue(); }

// Draws points in the enclosing cube until one lies in the sphere, which keeps the density even
// but makes the number of draws vary.
Vector3 Random::NextInsideUnitSphere() {
    for (;;) {
        Vector3 candidate(NextFloat(-1, 1), NextFloat(-1, 1), NextFloat(-1, 1));
        if (candidate.sqrMagnitude() <= 1) return candidate;
    }
}

Vector2 Random::NextInsideUnitCircle() {
    for (;;) {
        Vector2 candidate(NextFloat(-1, 1), NextFloat(-1, 1));
        if (candidate.sqrMagnitude() <= 1) return candidate;
    }
}

void Random::InitState(std::uint32_t seed) { Current().random().Seed(seed); }
int Random::Range(int min, int maxExclusive) { return Current().random().NextInt(min, maxExclusive); }
float Random::Range(float min, float max) { return Current().random().NextFloat(min, max); }
float Random::value() { return Current().random().NextValue(); }
Vector3 Random::insideUnitSphere() { return Current().random().NextInsideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return Current().random().NextInsideUnitCircle(); }

}  // namespace Engine
