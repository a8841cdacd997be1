#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"
#include "FSA/Components/Easy/EasyStateBase.h"

namespace Kestrow::FSA::Components::Easy::detail {

// Whether an authored list of states holds `state` (the same object). A
// missing state matches no entry, not even a missing one.
inline bool Holds(const std::vector<Engine::Ref<EasyStateBase>>& states, const IState<const EasyTrigger*>* state) {
    if (state == nullptr) return false;
    for (const Engine::Ref<EasyStateBase>& entry : states) {
        const EasyStateBase* present = entry.get();
        if (present != nullptr && static_cast<const IState<const EasyTrigger*>*>(present) == state) return true;
    }
    return false;
}

// Removes the first entry that is `state`, if any.
inline void RemoveFirst(std::vector<Engine::Ref<EasyStateBase>>& states, const EasyStateBase* state) {
    if (state == nullptr) return;
    auto found = std::find_if(states.begin(), states.end(),
                              [state](const Engine::Ref<EasyStateBase>& entry) { return entry.get() == state; });
    if (found != states.end()) states.erase(found);
}

}  // namespace Kestrow::FSA::Components::Easy::detail
