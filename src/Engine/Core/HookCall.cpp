/*
 * Turns an exception that escaped a component hook into a log entry, silencing repeated
 * missing-reference errors through a flag on the component and logging every other error each
 * time.
 */
#include "Engine/Core/HookCall.h"

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Platform/Log.h"

namespace Engine::detail {

void LogHookError(const char* hook, Component& component, const std::exception& error) {
    if (dynamic_cast<const MissingReferenceError*>(&error) != nullptr) {
        // One flag covers all hooks of the component, so a different missing reference in another
        // hook stays silent too.
        if (component.missingReferenceLogged_) return;
        component.missingReferenceLogged_ = true;
        Log::Error(std::string(hook) + " failed: " + error.what() +
                       " (further missing references of this component are not logged)",
                   &component);
        return;
    }
    Log::Error(std::string(hook) + " failed: " + error.what(), &component);
}

}  // namespace Engine::detail
