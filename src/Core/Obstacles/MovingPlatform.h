#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Transform;
}

namespace Core::Obstacles {

// Slides its moving part back and forth between two local x positions,
// resting at each edge, without end.
class MovingPlatform : public Engine::ScriptedComponent {
public:
    enum class Side { Left = 0, Right = 1 };

    void Awake() override;

private:
    ENGINE_REFLECT(MovingPlatform)

    Side _startSide = Side::Left;
    Engine::Ref<Engine::Transform> _movingPart;
    float _moveDuration = 2.0f;
    float _stayDuration = 0.5f;
    float _leftEdge = -10.0f;
    float _rightEdge = 10.0f;
};

}  // namespace Core::Obstacles
