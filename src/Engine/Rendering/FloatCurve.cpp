/*
 * Builds simple two-key curves and evaluates keyed ones. Evaluate() holds the end values outside
 * the keys, and inside finds the surrounding pair and blends their values and facing tangents.
 */
#include "Engine/Rendering/FloatCurve.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

FloatCurve FloatCurve::Linear(float time0, float value0, float time1, float value1) {
    // Tangents equal to the line's slope make the cubic straight: (0, 0) to (2, 10) gives 5. Equal
    // times would divide by zero.
    const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
    return FloatCurve{{{time0, value0, slope, slope}, {time1, value1, slope, slope}}};
}

FloatCurve FloatCurve::Constant(float time0, float time1, float value) {
    return FloatCurve{{{time0, value, 0, 0}, {time1, value, 0, 0}}};
}

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time before the last key, so the search stops there at the latest.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const FloatCurveKey& left = keys[next - 1];
    const FloatCurveKey& right = keys[next];
    const float span = right.time - left.time;
    if (span <= 0) return right.value;
    const float t = (time - left.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are per unit of time but t runs from 0 to 1, hence the factor span. With flat
    // tangents, values 0 and 10 give 1.5625 at t = 0.25.
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::FloatCurveKey, "Engine.FloatCurveKey")
    .Field("time", &Engine::FloatCurveKey::time)
    .Field("value", &Engine::FloatCurveKey::value)
    .Field("inTangent", &Engine::FloatCurveKey::inTangent)
    .Field("outTangent", &Engine::FloatCurveKey::outTangent);
ENGINE_REGISTER_TYPE(Engine::FloatCurve, "Engine.FloatCurve").Field("keys", &Engine::FloatCurve::keys);
