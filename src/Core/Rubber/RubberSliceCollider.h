#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Collider;
class Object;
class Rigidbody;
}  // namespace Engine

namespace Core::Rubber {

class RubberBand;
class SliceCollider;

// The slicing probe that follows the finger on the manipulation plane. While
// armed, passing into and out of the band last entered slices it. Every move
// is tested as a sweep of the probe along the whole way from where it was,
// against each band's bones at that moment, so no swipe is too fast to meet a
// band it crosses, and a band that settles under the finger is still met as
// one shape.
class RubberSliceCollider : public Engine::ScriptedComponent {
public:
    // A band's node collider was crossed.
    Engine::Event<SliceCollider*> SliceTriggerEntered;
    Engine::Event<> PreparedToSlice;
    Engine::Event<> UpreparedToSlice;

    // Where the probe was when it entered the crossed collider.
    const Engine::Vector3& SlicePosition() const { return _slicePosition; }
    bool IsReadyToSlice() const { return _isReadyToSlice; }

    // Moves the probe (a kinematic move in the next physics step); while armed
    // and active, the way there is swept for bands crossed on it.
    void UpdateCollider(const Engine::Vector3& position);
    void Activate();
    void Deactivate();
    void Prepare();
    void Unprepare();

    void Awake() override;

private:
    ENGINE_REFLECT(RubberSliceCollider)
    // Where the probe enters or leaves a band on its way, and the node
    // collider it meets there.
    struct Crossing {
        float time;
        bool entering;
        Engine::Ref<SliceCollider> sliceCollider;
    };

    void Sweep(const Engine::Vector3& from, const Engine::Vector3& to);
    void CollectCrossings(RubberBand& band, const Engine::Vector3& from, const Engine::Vector3& to, float probeRadius);
    void OnEnter(SliceCollider& sliceCollider, const Engine::Vector3& position);
    void OnExit(SliceCollider& sliceCollider);
    float ProbeRadius() const;

    Engine::Vector3 _slicePosition;
    bool _isReadyToSlice = false;
    Engine::Vector3 _enterPosition;
    Engine::Ref<SliceCollider> _crossedSliceCollider;
    // The probe is still inside the band of _crossedSliceCollider.
    bool _isInsideCrossed = false;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    // Where the last move left the probe.
    Engine::Vector3 _position;
    // Buffers reused by every sweep, so moving the probe allocates nothing.
    std::vector<Engine::Object*> _bands;
    std::vector<Crossing> _crossings;
};

}  // namespace Core::Rubber
