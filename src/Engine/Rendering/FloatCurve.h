#pragma once

#include <vector>

namespace Engine {

// One key of a FloatCurve: the value at `time` and the slopes (value per unit
// of time) on its left and right.
struct FloatCurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys, evaluated with cubic Hermite segments between them.
// Before the first key it holds the first value, after the last key the last.
// Keys are expected in increasing time.
struct FloatCurve {
    std::vector<FloatCurveKey> keys;

    // A straight line from (time0, value0) to (time1, value1).
    static FloatCurve Linear(float time0, float value0, float time1, float value1);
    // The same value from time0 to time1.
    static FloatCurve Constant(float time0, float time1, float value);

    // The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace Engine
