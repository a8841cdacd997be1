#pragma once

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// The dotted line drawn on screen for one shown hint.
class HintDottedOutline : public Engine::ScriptedComponent {
public:
    // Stretches and turns the element between two screen points, centred
    // between them, so that it overhangs each by half the extra length (in
    // canvas units, at any canvas scale); its long side runs from the second
    // point to the first.
    void PlaceOutlineBetween(const Engine::Vector3& position0, const Engine::Vector3& position1);

private:
    ENGINE_REFLECT(HintDottedOutline)
    float _extraLength = 80.0f;
};

}  // namespace Core::UI
