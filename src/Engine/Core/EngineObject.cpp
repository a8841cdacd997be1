#include "Engine/Core/EngineObject.h"

#include <atomic>

#include "Engine/Core/LivenessToken.h"

namespace Engine {

namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

EngineObject::EngineObject() : instanceId_(nextInstanceId++), alive_(detail::MakeLivenessToken()) {}

EngineObject::~EngineObject() { *alive_ = false; }

}  // namespace Engine
