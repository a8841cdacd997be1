/*
 * Gives each new object a process-wide id and a liveness flag, which its destructor turns false.
 */
#include "Engine/Core/EngineObject.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

EngineObject::EngineObject() : instanceId_(nextInstanceId++), alive_(AliveToken::Make()) {}

EngineObject::~EngineObject() { *alive_ = false; }

}  // namespace Engine
