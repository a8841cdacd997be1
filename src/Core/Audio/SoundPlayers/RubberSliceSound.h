/*
 * Declares the component that links a band's slice trigger to a one-shot player.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Rubber {
class RubberSliceCollider;
class SliceCollider;
}  // namespace Core::Rubber

namespace Core::Audio::SoundPlayers {

class SoundOneShot;

// Plays its one-shot whenever the cutting stroke crosses a band.
class RubberSliceSound : public Engine::ScriptedComponent {
public:
    // Call before OnEnable, which subscribes through `rubberSliceCollider` unchecked; a null
    // `sound` only means that crossings stay silent.
    void Construct(Rubber::RubberSliceCollider* rubberSliceCollider, SoundOneShot* sound);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(RubberSliceSound)
    void OnSliceTriggerEntered(Rubber::SliceCollider* sliceCollider);

    Engine::Ref<Rubber::RubberSliceCollider> _rubberSliceCollider;
    Engine::Ref<SoundOneShot> _sound;
};

}  // namespace Core::Audio::SoundPlayers
