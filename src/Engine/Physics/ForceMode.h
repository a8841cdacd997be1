#pragma once

namespace Engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,           // a force (mass x length / s^2), applied over the next step
    Acceleration,    // an acceleration (length / s^2) whatever the mass, over the next step
    Impulse,         // an instant change of momentum (mass x length / s)
    VelocityChange,  // an instant change of velocity (length / s) whatever the mass
};

}  // namespace Engine
