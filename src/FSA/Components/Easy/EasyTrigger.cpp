/*
 * Gives a trigger asset its hash and its display text.
 */
#include "FSA/Components/Easy/EasyTrigger.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FSA/IdentityHash.h"

namespace Kestrow::FSA::Components::Easy {

// Hashes the object and not its text, in keeping with Equals.
std::int32_t EasyTrigger::GetHashCode() const { return IdentityHash(this); }

// The flag alone decides: an empty override text is returned as it is, without falling back to the
// name.
std::string EasyTrigger::ToString() const { return _overrideName ? _overridenName : name(); }

}  // namespace Kestrow::FSA::Components::Easy

ENGINE_REGISTER_TYPE(Kestrow::FSA::Components::Easy::EasyTrigger, "Kestrow.FSA.Components.Easy.EasyTrigger")
    .Base<Engine::ConfigurationAsset>()
    .Field("_overrideName", &Kestrow::FSA::Components::Easy::EasyTrigger::_overrideName)
    .Field("_overridenName", &Kestrow::FSA::Components::Easy::EasyTrigger::_overridenName);
