#pragma once

#include <exception>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Platform/Log.h"

namespace Engine::detail {

// Calls a component hook. An error thrown by it is logged with the component
// as context and does not stop the frame, so one faulty component cannot take
// the game down. Returns whether the hook ran through.
template <class Call>
bool CallHook(const char* hook, Component& component, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(hook) + " failed: " + error.what(), &component);
        return false;
    }
}

}  // namespace Engine::detail
