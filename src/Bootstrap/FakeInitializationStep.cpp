/*
 * A start-up step that waits for _duration seconds and does nothing else.
 */
#include "Bootstrap/FakeInitializationStep.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Bootstrap {

// The pipeline awaits this routine, so with the default of 1.0 the next step is held back for
// about a second.
Engine::Routine FakeInitializationStep::Process() { co_await Engine::WaitForSeconds{_duration}; }

}  // namespace Kestrow::Bootstrap

using Kestrow::Bootstrap::FakeInitializationStep;

ENGINE_REGISTER_TYPE(FakeInitializationStep, "Kestrow.Bootstrap.FakeInitializationStep")
    .Base<Kestrow::Bootstrap::InitializationStepBase>()
    .Field("_duration", &FakeInitializationStep::_duration);
