/*
 * Hands coroutine calls to the current engine's scheduler, passing this component along when
 * starting or stopping all of its routines.
 */
#include "Engine/Core/ScriptedComponent.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Engine {

RoutineHandle ScriptedComponent::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("a routine cannot start on a component that is not enabled and active", this);
        return {};
    }
    // The routine is moved, so the scheduler takes over its state.
    return Current().coroutines().Start(std::move(routine), *this);
}

void ScriptedComponent::StopCoroutine(RoutineHandle handle) { Current().coroutines().Stop(handle); }

void ScriptedComponent::StopAllCoroutines() { Current().coroutines().StopAll(*this); }

}  // namespace Engine
