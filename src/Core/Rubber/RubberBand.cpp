/*
 * Runs a band's chain of bones from setup to destruction. Init must come first, since the other
 * steps work on the bones and ends it collects. A band between pins is then attached, laid out
 * straight and given its reflector and node colliders, while FixedUpdate keeps turning the bones
 * once angle updates are on. A cut piece has no pins: FixJointAnchors lays it out and FadeOut
 * removes it. Moves made through MovePosition and MoveRotation take effect in the next physics
 * step, whereas LayBonesAlong sets the pose directly.
 */
#include "Core/Rubber/RubberBand.h"

#include "Core/Rubber/BallReflector.h"
#include "Core/Rubber/Pin.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Tweening/MaterialTweens.h"
#include "Engine/Tweening/PhysicsTweens.h"

namespace Core::Rubber {

namespace {

// Seconds over which placed joints draw their bones together.
constexpr float kAnchorTweenDuration = 1.0f;
// Below this length a vector counts as zero.
constexpr float kVectorTolerance = 1e-5f;

Engine::Routine DestroyAfter(Engine::SceneObject& object, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Engine::Destroy(object);
}

}  // namespace

RubberBand::RubberEnd::RubberEnd(Engine::Rigidbody* rigidbody) : _rigidbody(rigidbody) {}

// The pin is known at once, but the bone reaches it only in the next physics step. Code that needs
// the final place should therefore read the pin, as SetReflectorPosition does.
void RubberBand::RubberEnd::AttachToPin(Rubber::Pin* pin) {
    _pin = pin;
    _rigidbody->MovePosition(pin->AttachPoint());
}

void RubberBand::RubberEnd::Free() { _pin = nullptr; }

void RubberBand::Construct(Engine::Camera* camera) { _camera = camera; }

void RubberBand::Init() {
    const std::vector<Engine::Rigidbody*> bones = sceneObject().GetComponentsInChildren<Engine::Rigidbody>(true);
    // The first and last bodies found become the ends, so the template's bodies must come in chain
    // order, and there must be at least one.
    _bones.assign(bones.begin(), bones.end());
    // RubbersManipulator keeps pointers to these ends while dragging, so the vector must not grow
    // after Init. A second Init would append two more ends.
    _rubberEnds.reserve(_rubberEnds.size() + 2);
    _rubberEnds.emplace_back(_bones.front().get());
    _rubberEnds.emplace_back(_bones.back().get());
    _updateAngles = false;
}

void RubberBand::SetJointAnchors() {
    const Engine::Rigidbody* secondEnd = _rubberEnds[1].Rigidbody();
    for (Engine::HingeJoint* joint : sceneObject().GetComponentsInChildren<Engine::HingeJoint>(true)) {
        if (joint->connectedBody() == secondEnd) continue;
        // The tweens are kept so that OnDestroy can stop them if the band goes before they finish.
        _anchorTweens.push_back(Engine::Tweening::ConnectedAnchorTo(*joint, _connectedAnchor, kAnchorTweenDuration));
    }
}

void RubberBand::FixJointAnchors(float distance) {
    const std::vector<Engine::HingeJoint*> joints = sceneObject().GetComponentsInChildren<Engine::HingeJoint>(true);
    if (joints.empty()) return;
    // With a distance of 3, 10 bones and a multiplier of about 30, the share is 3 / 10 / 30 =
    // 0.01.
    const float share = distance / static_cast<float>(_bones.size()) / _anchorDistanceMultiplier;
    for (Engine::HingeJoint* joint : joints) {
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor({0.0f, share, 0.0f});
    }
    const Engine::Vector3 first = _bones.front()->position();
    // L bones have L - 1 gaps between them. For a distance of 3 and 10 bones the chain is 2.7
    // long, which leaves 0.3 per gap, the same as distance / bones.
    const float length = distance * static_cast<float>(_bones.size() - 1) / static_cast<float>(_bones.size());
    LayBonesAlong(first, first + transform().forward() * length);
}

void RubberBand::SetNodeColliders() {
    // The end bones are left out. Writing the bound as j + 1 < size also keeps it from wrapping
    // around when there are no bones.
    for (std::size_t j = 1; j + 1 < _bones.size(); ++j) {
        auto* capsule = _bones[j]->GetComponent<Engine::CapsuleCollider>();
        if (capsule == nullptr) continue;
        // Bones 0.3 apart with a multiplier of about 30 give a height of 0.01 and a centre at y =
        // -0.005. A bone's local y points towards the second end, so the negative centre makes the
        // capsule reach back to the previous bone.
        const float height =
            (_bones[j]->transform().position() - _bones[j - 1]->transform().position()).magnitude() /
            _anchorDistanceMultiplier;
        capsule->SetHeight(height);
        capsule->SetCenter({0.0f, -height / 2.0f, 0.0f});
        capsule->SetEnabled(true);
    }
}

void RubberBand::SetReflectorPosition() {
    // Both ends must already be attached, because their pins are read without a check.
    const Engine::Vector3 p0 = _rubberEnds[0].Pin()->transform().position();
    const Engine::Vector3 p1 = _rubberEnds[1].Pin()->transform().position();
    const Engine::Vector3 d = p1 - p0;
    Engine::BoxCollider& box = *_ballReflector->BoxCollider();
    const Engine::Vector3 size = box.size();
    // The box's length is its z size: pins 4 apart with an extra size of 2 give 6. The other two
    // sizes stay as authored.
    box.SetSize({size.x, size.y, d.magnitude() + _reflectorExtraSize});
    // The band's forward is the normal of its plane of play, so the direction
    // across the band in that plane never runs parallel to the band (the
    // band's right does for a band along it).
    const Engine::Vector3 across = Engine::Vector3::Cross(transform().forward(), d);
    Engine::Transform& reflector = _ballReflector->transform();
    // This turns z, the stretched side, along the band. As the cross product is perpendicular to
    // d, it becomes the up axis exactly, without LookRotation having to adjust it.
    reflector.SetRotation(Engine::Quaternion::LookRotation(d, across));
    reflector.SetPosition((p0 + p1) / 2.0f);
    box.SetEnabled(true);
}

void RubberBand::LayBonesAlong(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 span = to - from;
    // Coinciding points give no direction to turn along, so the bones then keep their rotation and
    // are only moved.
    const bool turn = span.magnitude() >= kVectorTolerance;
    const Engine::Quaternion rotation = turn ? BoneRotationAlong(span) : Engine::Quaternion::identity;
    const float last = static_cast<float>(_bones.size() - 1);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Engine::Rigidbody& bone = *_bones[i];
        // With 5 bones the fractions are 0, 1/4, 1/2, 3/4 and 1. A single bone would divide by
        // zero, so it stays at the start.
        bone.SetPosition(from + span * (last > 0 ? static_cast<float>(i) / last : 0.0f));
        if (turn) bone.SetRotation(rotation);
        if (!bone.isKinematic()) {
            bone.SetVelocity(Engine::Vector3::zero);
            bone.SetAngularVelocity(Engine::Vector3::zero);
        }
    }
    // The joints hold this pose from now on, not the template's.
    for (Engine::HingeJoint* joint : sceneObject().GetComponentsInChildren<Engine::HingeJoint>(true)) {
        const Engine::Rigidbody* connected = joint->connectedBody();
        if (connected == nullptr) continue;
        // The joint's own anchor is taken to world space and then into the connected body's space.
        // Both anchors then name the same point, and the joint has no gap to pull shut.
        const Engine::Vector3 anchor = joint->transform().TransformPoint(joint->anchor());
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor(connected->transform().InverseTransformPoint(anchor));
    }
}

// The ends lose their pins here, so a caller that has to disconnect those pins must read them
// first, as SliceRubber does.
void RubberBand::KillRubber() {
    for (RubberEnd& end : _rubberEnds) end.Free();
    // Nothing slices a band that is going, also before it is freed.
    for (const Engine::Ref<Engine::Rigidbody>& bone : _bones) {
        if (auto* capsule = bone->GetComponent<Engine::CapsuleCollider>()) capsule->SetEnabled(false);
    }
    Engine::Destroy(sceneObject());
}

void RubberBand::FadeOut() {
    Engine::Tweening::FadeTo(_renderer->material(), 0.0f, _fadeOutDuration);
    // The wait lasts as long as the fade, so the object goes when the fade is due to end.
    StartCoroutine(DestroyAfter(sceneObject(), _fadeOutDuration));
}

void RubberBand::EnableRenderer() { _renderer->SetEnabled(true); }

void RubberBand::DisableRenderer() { _renderer->SetEnabled(false); }

void RubberBand::FixedUpdate() {
    if (_updateAngles) UpdateAngles();
}

void RubberBand::UpdateAngles() {
    const Engine::Vector3 span = _rubberEnds[1].Rigidbody()->position() - _rubberEnds[0].Rigidbody()->position();
    const Engine::Vector3 step = span / static_cast<float>(_bones.size());
    // The tolerance applies to one bone's share of the span: with 10 bones, ends closer than 1e-4
    // leave the rotations alone. Dividing by the bone count does not change the direction.
    if (step.magnitude() < kVectorTolerance) return;
    const Engine::Quaternion rotation = BoneRotationAlong(step);
    for (const Engine::Ref<Engine::Rigidbody>& bone : _bones) bone->MoveRotation(rotation);
}

Engine::Quaternion RubberBand::BoneRotationAlong(const Engine::Vector3& direction) const {
    // LookRotation points z along the band, and the quarter turn about x then brings the bone's y
    // axis there instead. A direction parallel to _upwardVector would leave the roll about the
    // band undetermined.
    return Engine::Quaternion::LookRotation(direction, _upwardVector) * Engine::Quaternion::Euler({90.0f, 0.0f, 0.0f});
}

void RubberBand::OnDestroy() {
    // The tweens write to this band's joints, so they must not outlive it.
    for (const Engine::Tweening::Tween& tween : _anchorTweens) tween.Kill();
}

}  // namespace Core::Rubber

using Core::Rubber::RubberBand;

ENGINE_REGISTER_TYPE(RubberBand, "Core.Rubber.RubberBand")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballReflector", &RubberBand::_ballReflector)
    .Field("_renderer", &RubberBand::_renderer)
    .Field("_fadeOutDuration", &RubberBand::_fadeOutDuration)
    .Field("_anchorDistanceMultiplier", &RubberBand::_anchorDistanceMultiplier)
    .Field("_connectedAnchor", &RubberBand::_connectedAnchor)
    .Field("_reflectorExtraSize", &RubberBand::_reflectorExtraSize)
    .Field("_upwardVector", &RubberBand::_upwardVector)
    .Method("Construct", &RubberBand::Construct);
