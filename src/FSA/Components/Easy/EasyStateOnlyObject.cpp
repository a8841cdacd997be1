/*
 * Holds the error report and the registration of a listener that switches a target object; the
 * switching itself is inline in the header.
 */
#include "FSA/Components/Easy/EasyStateOnlyObject.h"

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/Components/Easy/StateList.h"

namespace Kestrow::FSA::Components::Easy {

// OnTransition returns right after this call, so the error appears again at each transition while
// the target is missing.
void EasyStateOnlyObject::ReportMissingTarget() const {
    Engine::Log::Error("Target object is not set, cannot switch it.", this);
}

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyStateOnlyObject::Mode,
                     "Kestrow.FSA.Components.Easy.EasyStateOnlyObject.Mode")
    .Value("Active", Kestrow::FSA::Components::Easy::EasyStateOnlyObject::Mode::Active)
    .Value("Inactive", Kestrow::FSA::Components::Easy::EasyStateOnlyObject::Mode::Inactive);
// With an empty `_states` list no state is held, so on a transition Mode::Active turns the target
// off and Mode::Inactive turns it on.
ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyStateOnlyObject,
                     "Kestrow.FSA.Components.Easy.EasyStateOnlyObject")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::FSA::Components::Easy::ITransitionListener<
        const Kestrow::FSA::Components::Easy::EasyTrigger*>>()
    .Field("_mode", &Kestrow::FSA::Components::Easy::EasyStateOnlyObject::_mode)
    .Field("_targetObject", &Kestrow::FSA::Components::Easy::EasyStateOnlyObject::_targetObject)
    .Field("_states", &Kestrow::FSA::Components::Easy::EasyStateOnlyObject::_states);
