/*
 * Keeps the enabled event systems as a stack and sends each waiting sample to the one enabled
 * last.
 */
#include "Engine/UI/UIInputDispatch.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

UIInputDispatch::UIInputDispatch(Runtime& runtime) : queue_(runtime.GetSubsystem<PointerQueue>()) {
    taken_.reserve(64);
}

void UIInputDispatch::Enable(EventSystem& system) {
    // Removed first, so enabling a system again moves it to the top without listing it twice.
    std::erase(systems_, &system);
    systems_.push_back(&system);
}

void UIInputDispatch::Disable(EventSystem& system) { std::erase(systems_, &system); }

void UIInputDispatch::DispatchInput() {
    queue_.TakeAll(taken_);
    for (const PointerSample& sample : taken_) {
        // Asked again for each sample, since processing one may enable or disable a system.
        EventSystem* system = current();
        if (system == nullptr) break;
        system->Process(sample);
    }
    taken_.clear();
}

}  // namespace Engine
