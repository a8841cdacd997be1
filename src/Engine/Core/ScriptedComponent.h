#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/CoroutineScheduler.h"
#include "Engine/Core/Routine.h"

namespace Engine {

// The base of every component written in the game and its libraries.
class ScriptedComponent : public Behaviour {
public:
    // Runs the routine at once up to its first wait, then once per frame in
    // the coroutine phase. It stops when this component is disabled or
    // destroyed. On a component that is not enabled and active it logs a
    // warning and starts nothing (the returned handle is empty).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
};

}  // namespace Engine
