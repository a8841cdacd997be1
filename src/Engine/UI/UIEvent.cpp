/*
 * Checks methods when they are bound and later calls them on their targets, before the listeners.
 * AddBoundCall makes its checks before storing anything, so a refused method leaves the list
 * unchanged.
 */
#include "Engine/UI/UIEvent.h"

#include <stdexcept>

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Type.h"

namespace Engine::UI {

void Event::AddBoundCall(EngineObject& target, const MethodInfo& method) {
    const std::string what = method.DeclaringType().FullName() + "." + method.Name();
    if (!method.IsPublic()) throw std::invalid_argument(what + " is not public and cannot be bound");
    if (!method.Parameters().empty()) throw std::invalid_argument(what + " takes parameters and cannot be bound");
    // A static method passes with any target, yet Invoke still skips it once that target is gone.
    if (!method.IsStatic() && method.DeclaringType().Cast(&target) == nullptr) {
        throw std::invalid_argument(what + " is not a method of " + TextForm(target));
    }
    calls_.push_back(BoundCall{Ref<EngineObject>(&target), &method});
}

void Event::Invoke() {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        // Copied, and the size read again each turn, because a call may add to this list and move
        // its entries; calls added this way run in the same pass.
        const BoundCall call = calls_[i];
        EngineObject* target = call.target.get();
        if (target == nullptr || call.method == nullptr) continue;
        try {
            call.method->Invoke(target, {});
        } catch (const std::exception& error) {
            Log::Error(call.method->Name() + " failed: " + error.what(), target);
        }
    }
    listeners_.Raise();
}

}  // namespace Engine::UI
