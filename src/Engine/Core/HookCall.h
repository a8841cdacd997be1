#pragma once

#include <exception>

#include "Engine/Core/Component.h"

namespace Engine::detail {

// Logs an error a hook of `component` threw, with the component as context.
// A missing reference is logged the first time only for each component: the
// reference stays missing, and the hook would report it again every frame.
void LogHookError(const char* hook, Component& component, const std::exception& error);

// Calls a component hook. An error thrown by it is logged (LogHookError) and
// does not stop the frame, so one faulty component cannot take the game down.
// Returns whether the hook ran through.
template <class Call>
bool CallHook(const char* hook, Component& component, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        LogHookError(hook, component, error);
        return false;
    }
}

}  // namespace Engine::detail
