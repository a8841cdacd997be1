#include "Core/Rubber/RubberSliceCollider.h"

#include <algorithm>
#include <cmath>

#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/SliceCollider.h"
#include "Core/Rubber/SwipeSweep.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Rubber {

namespace {

// Room for the bands of a level and their crossings in one sweep.
constexpr std::size_t kExpectedBands = 32;
constexpr std::size_t kExpectedCrossings = 64;

float MaxComponent(const Engine::Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The node collider that stands for the link from bone `link` to the next:
// each interior bone's capsule reaches back to the bone before it, and the
// last interior bone's also covers the link to the end bone.
SliceCollider* NodeColliderOfLink(const RubberBand& band, std::size_t link) {
    const std::size_t bone = std::min(link + 1, band.Bones().size() - 2);
    const Engine::Rigidbody* body = band.Bones()[bone].get();
    if (body == nullptr) return nullptr;
    const auto* capsule = body->GetComponent<Engine::CapsuleCollider>();
    if (capsule == nullptr || !capsule->enabled()) return nullptr;
    return body->GetComponent<SliceCollider>();
}

}  // namespace

void RubberSliceCollider::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _collider = GetComponent<Engine::Collider>();
    _position = _rigidbody->position();
    _bands.reserve(kExpectedBands);
    _crossings.reserve(kExpectedCrossings);
    _isReadyToSlice = false;
    UpreparedToSlice.Raise();
}

void RubberSliceCollider::UpdateCollider(const Engine::Vector3& position) {
    const Engine::Vector3 from = _position;
    _position = position;
    _rigidbody->MovePosition(position);
    if (_isReadyToSlice && _collider->enabled()) Sweep(from, position);
}

void RubberSliceCollider::Activate() { _collider->SetEnabled(true); }

void RubberSliceCollider::Deactivate() { _collider->SetEnabled(false); }

void RubberSliceCollider::Prepare() {
    _isReadyToSlice = true;
    _isInsideCrossed = false;
    PreparedToSlice.Raise();
}

void RubberSliceCollider::Unprepare() {
    _isReadyToSlice = false;
    UpreparedToSlice.Raise();
}

float RubberSliceCollider::ProbeRadius() const {
    const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(_collider.get());
    return sphere == nullptr ? 0.0f : sphere->radius() * MaxComponent(transform().lossyScale());
}

// Crossings of every band on the way, handled in the order the probe meets
// them, as trigger entries and exits along the way would come.
void RubberSliceCollider::Sweep(const Engine::Vector3& from, const Engine::Vector3& to) {
    if ((to - from).magnitude() < 1e-6f) return;
    const Engine::Vector3 centre = transform().TransformVector(_collider->center());
    _bands.clear();
    _crossings.clear();
    Engine::Current().FindObjectsOfType(Engine::TypeOf<RubberBand>(), false, _bands);
    const float probeRadius = ProbeRadius();
    for (Engine::Object* band : _bands) {
        CollectCrossings(*static_cast<RubberBand*>(band), from + centre, to + centre, probeRadius);
    }
    std::sort(_crossings.begin(), _crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.time < b.time; });
    for (const Crossing& crossing : _crossings) {
        SliceCollider* sliceCollider = crossing.sliceCollider.get();
        // A band sliced earlier on this way has switched its node colliders off.
        if (sliceCollider == nullptr || !sliceCollider->GetComponent<Engine::CapsuleCollider>()->enabled()) continue;
        if (crossing.entering) {
            OnEnter(*sliceCollider, from + (to - from) * crossing.time);
        } else {
            OnExit(*sliceCollider);
        }
    }
}

// The band's way in and out on this move: the span of the move within reach
// of any of its links. A stroke that starts on a band counts as entering it
// there.
void RubberSliceCollider::CollectCrossings(RubberBand& band, const Engine::Vector3& from, const Engine::Vector3& to,
                                           float probeRadius) {
    const auto& bones = band.Bones();
    if (bones.size() < 3) return;
    float enter = 1.0f;
    float exit = 0.0f;
    SliceCollider* entered = nullptr;
    SliceCollider* any = nullptr;
    for (std::size_t link = 0; link + 1 < bones.size(); ++link) {
        SliceCollider* sliceCollider = NodeColliderOfLink(band, link);
        if (sliceCollider == nullptr || bones[link] == nullptr || bones[link + 1] == nullptr) continue;
        any = sliceCollider;
        const auto& capsule = *sliceCollider->GetComponent<Engine::CapsuleCollider>();
        const float radius = capsule.radius() * MaxComponent(capsule.transform().lossyScale()) + probeRadius;
        const auto inside = SweepAgainstSegment(from, to, bones[link]->position(), bones[link + 1]->position(), radius);
        if (!inside) continue;
        if (entered == nullptr || inside->enter < enter) {
            enter = inside->enter;
            entered = sliceCollider;
        }
        exit = std::max(exit, inside->exit);
    }
    const SliceCollider* crossed = _crossedSliceCollider.get();
    const bool wasInside =
        _isInsideCrossed && crossed != nullptr && any != nullptr && crossed->ParentRubberBand() == &band;
    if (entered == nullptr) {
        if (wasInside) _crossings.push_back({0.0f, false, any});  // the band moved away from the probe
        return;
    }
    if (!wasInside) _crossings.push_back({enter, true, entered});
    if (exit < 1.0f) _crossings.push_back({exit, false, entered});
}

void RubberSliceCollider::OnEnter(SliceCollider& sliceCollider, const Engine::Vector3& position) {
    _crossedSliceCollider = sliceCollider;
    _isInsideCrossed = true;
    _enterPosition = position;
}

void RubberSliceCollider::OnExit(SliceCollider& sliceCollider) {
    SliceCollider* crossed = _crossedSliceCollider.get();
    if (!_isInsideCrossed || crossed == nullptr || crossed->ParentRubberBand() != sliceCollider.ParentRubberBand()) return;
    _isInsideCrossed = false;
    _slicePosition = _enterPosition;
    SliceTriggerEntered.Raise(crossed);
}

}  // namespace Core::Rubber

ENGINE_REGISTER_TYPE(Core::Rubber::RubberSliceCollider, "Core.Rubber.RubberSliceCollider")
    .Base<Engine::ScriptedComponent>()
    .Method("Prepare", &Core::Rubber::RubberSliceCollider::Prepare)
    .Method("Unprepare", &Core::Rubber::RubberSliceCollider::Unprepare);
