#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "FSA/Components/Easy/EasyStateBase.h"
#include "FSA/Components/Easy/ITransitionListener.h"
#include "FSA/Components/Easy/StateList.h"

namespace Kestrow::FSA::Components::Easy {

// Switches a scene object on or off by state. In Active mode the target is
// active exactly in the listed states; in Inactive mode it is inactive in the
// listed states and active in every other. The target keeps its authored
// activation until the first transition.
class EasyStateOnlyObject final : public Engine::ScriptedComponent, public ITransitionListener<const EasyTrigger*> {
public:
    enum class Mode : std::int32_t { Active = 0, Inactive = 1 };

    // Touches the target only when its own activation differs from the wanted one.
    void OnTransition(IFsa<const EasyTrigger*>&, IState<const EasyTrigger*>*,
                      IState<const EasyTrigger*>* newState) override {
        Engine::SceneObject* target = _targetObject.get();
        if (target == nullptr) {
            ReportMissingTarget();
            return;
        }
        const bool active = ShouldBeActiveIn(newState);
        if (target->activeSelf() != active) target->SetActive(active);
    }

private:
    ENGINE_REFLECT(EasyStateOnlyObject)

    bool ShouldBeActiveIn(const IState<const EasyTrigger*>* newState) const {
        return detail::Holds(_states, newState) ? _mode == Mode::Active : _mode == Mode::Inactive;
    }
    [[gnu::cold]] void ReportMissingTarget() const;

    Mode _mode = Mode::Inactive;
    Engine::Ref<Engine::SceneObject> _targetObject;
    std::vector<Engine::Ref<EasyStateBase>> _states;
};

}  // namespace Kestrow::FSA::Components::Easy
