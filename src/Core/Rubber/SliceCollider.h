#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Rubber {

class RubberBand;

// Marks the collider of an interior bone, which a swipe crosses to slice the band.
class SliceCollider : public Engine::ScriptedComponent {
public:
    RubberBand* ParentRubberBand() const { return _parentRubberBand.get(); }

private:
    ENGINE_REFLECT(SliceCollider)
    Engine::Ref<RubberBand> _parentRubberBand;
};

}  // namespace Core::Rubber
