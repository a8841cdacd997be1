#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Camera;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Core::Rubber {

class BallReflector;
class Pin;

// A rubber band: a chain of bones (rigid bodies) linked by hinge joints and
// drawn by one renderer. Its end bones are held at two pins, its joints'
// anchors are drawn in so the chain goes taut, every bone is turned each
// physics step to lie along the band, and its reflector is stretched along it.
class RubberBand : public Engine::ScriptedComponent {
public:
    // One end of a band: its end bone and the pin it is held at, if any.
    class RubberEnd {
    public:
        explicit RubberEnd(Engine::Rigidbody* rigidbody);

        Engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
        Rubber::Pin* Pin() const { return _pin.get(); }

        // Holds the end at the pin's attach point (a kinematic move in the
        // next physics step).
        void AttachToPin(Rubber::Pin* pin);
        void Free();

    private:
        Engine::Ref<Engine::Rigidbody> _rigidbody;
        Engine::Ref<Rubber::Pin> _pin;
    };

    void Construct(Engine::Camera* camera);

    // Collects the bones and makes the two ends.
    void Init();
    // Draws every joint not linked to the second end towards its connected
    // bone, over one second.
    void SetJointAnchors();
    // Sets every joint's connected anchor to the per-bone share of `distance`
    // and lays the chain out straight along the band's forward from its first
    // bone, in the pose those anchors hold (L - 1 shares long for L bones).
    void FixJointAnchors(float distance);
    // Sizes and enables the capsules of the interior bones from where the
    // bones are now.
    void SetNodeColliders();
    // Stretches the reflector between the two ends' pins and switches it on;
    // its up axis (the reflection normal) lies across the band in the band's
    // plane, whatever the band's angle.
    void SetReflectorPosition();
    // Puts the bones evenly on the straight line from `from` to `to`, each
    // turned along it and at rest, and makes the joints hold that pose, so
    // the chain starts where it belongs instead of swinging there from the
    // template's pose.
    void LayBonesAlong(const Engine::Vector3& from, const Engine::Vector3& to);
    // Frees both ends, switches the node colliders off and destroys the band;
    // pins keep their connections.
    void KillRubber();
    // Fades the band out, then destroys it.
    void FadeOut();
    void EnableRenderer();
    void DisableRenderer();
    void ActivateAngleUpdate() { _updateAngles = true; }

    std::vector<RubberEnd>& RubberEnds() { return _rubberEnds; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& Bones() const { return _bones; }
    BallReflector* Reflector() const { return _ballReflector.get(); }

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(RubberBand)
    void UpdateAngles();
    // The turn of every bone of a band running along `direction` (non-zero).
    Engine::Quaternion BoneRotationAlong(const Engine::Vector3& direction) const;

    Engine::Ref<BallReflector> _ballReflector;
    Engine::Ref<Engine::Renderer> _renderer;
    float _fadeOutDuration = 0.0f;
    float _anchorDistanceMultiplier = 30.000002f;
    Engine::Vector3 _connectedAnchor{0.0f, 0.002f, 0.0f};
    float _reflectorExtraSize = 2.0f;
    Engine::Vector3 _upwardVector{0.0f, 0.0f, -1.0f};
    std::vector<Engine::Ref<Engine::Rigidbody>> _bones;
    bool _updateAngles = false;
    std::vector<RubberEnd> _rubberEnds;
    Engine::Ref<Engine::Camera> _camera;
    std::vector<Engine::Tweening::Tween> _anchorTweens;
};

}  // namespace Core::Rubber
