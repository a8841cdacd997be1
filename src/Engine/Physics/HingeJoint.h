#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

class btHingeConstraint;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// Holds the Rigidbody on its object to `connectedBody` (or to a point in the
// world when there is none) at one point, letting it turn only about `axis`.
// `anchor` and `axis` are in the own object's local space, `connectedAnchor`
// in the connected body's (world space without one); both anchors scale with
// their object's world scale. With autoConfigureConnectedAnchor the connected
// anchor is computed, when the joint connects, as the point where the anchor
// is at that moment; setting connectedAnchor later moves it (this draws the
// two bodies to the new relative position). The joint connects once both
// bodies are in the physics world; bodies linked by a joint do not collide.
class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& axis() const { return axis_; }
    // Throws std::invalid_argument for a zero axis.
    void SetAxis(const Vector3& axis);
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& connectedAnchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(HingeJoint)
    friend class PhysicsWorld;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right;
    Vector3 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;

    // Live state, kept by the physics world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btHingeConstraint> constraint_;
    Rigidbody* ownBody_ = nullptr;        // the bodies of a connected constraint
    Rigidbody* connectedLive_ = nullptr;
    bool anchorConfigured_ = false;       // the automatic connected anchor has been computed
    bool linksToBody_ = false;            // a connected body was given (it may since have been destroyed)
};

}  // namespace Engine
