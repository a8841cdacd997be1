/*
 * Holds the one journal that recorders append to, and registers the recorder types under the names
 * and execution orders the engine sees.
 */
#include "Recorder.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace CoreTests {
// Built on the first call; entries stay until a caller clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
}  // namespace CoreTests

ENGINE_REGISTER_TYPE(CoreTests::Recorder, "CoreTests.Recorder").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(CoreTests::EarlyRoot, "CoreTests.EarlyRoot").Base<CoreTests::Recorder>().ExecutionOrder(-2000);
ENGINE_REGISTER_TYPE(CoreTests::EarlyResolver, "CoreTests.EarlyResolver")
    .Base<CoreTests::Recorder>()
    .ExecutionOrder(-1000);
