#pragma once

namespace Engine {

class Runtime;

// A part of the engine that takes its turn in the frame (physics, input,
// tweens, rendering). Made on first request by Engine::GetSubsystem, kept
// until the engine ends, after every object is gone.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    // After FixedUpdate, once per fixed step: simulate and deliver contacts.
    virtual void PhysicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // Before Update: pointer and touch input.
    virtual void DispatchInput() {}
    // After coroutines, before LateUpdate.
    virtual void AdvanceTweens() {}
    // Last in the frame.
    virtual void Render() {}
};

}  // namespace Engine
