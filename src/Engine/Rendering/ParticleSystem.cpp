/*
 * Simulates particles on the CPU and adds each one to the batch as a spot. Play starts a cycle,
 * Update moves, expires and emits particles, and AppendTo derives size and colour from age. Two
 * flags carry the state: emitting_ says new particles may come, while playing_ lasts until the
 * remaining ones are gone as well. Only Update notices that end, so the stop callback comes from
 * there and not from Stop or Clear.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/HookCall.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/SceneBatch.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void ParticleSystem::Awake() {
    // A negative limit is raised to 0 first, as the cast would make it a huge size.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles_, 0)));
    // One draw from the game's generator, so runs with one seed repeat.
    random_.emplace(static_cast<std::uint32_t>(Current().random().NextInt(0, 1 << 30)));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Runs on every enable, not just the first; OnDisable has cleared emitting_, so Play starts a
    // fresh cycle.
    if (playOnAwake_) Play();
}

// Clears playing_ directly, so disabling a running system does not trigger the stop callback.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    StartCycle();
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::StartCycle() {
    cycleTime_ = 0;
    // Drops the fraction of a particle still owed, so each cycle starts alike.
    emitDebt_ = 0;
    Emit(burstCount_);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const Quaternion rotation = transform().rotation();
    const float spread = Mathf::Clamp(spreadAngle_, 0.0f, 180.0f) * Mathf::Deg2Rad;
    if (!random_) random_.emplace();  // emitted before it woke: the unseeded generator
    // Particles beyond the limit are dropped, not postponed: with 195 alive and a limit of 200, a
    // burst of 20 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        // A direction in the cone, spread evenly over its cap.
        const float tilt = spread * std::sqrt(random_->NextValue());
        // The square root above pushes directions outward, where the cap has more area: with a 25
        // degree spread, a draw of 0.25 tilts by 12.5 degrees, not 6.25.
        const float turn = 2 * Mathf::PI * random_->NextValue();
        const Vector3 local{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
        // The minimum lifetime keeps the division by lifetime in AppendTo finite.
        particles_.push_back({origin, rotation * local * startSpeed_, 0, std::max(startLifetime_, 1e-3f)});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    const Vector3 gravity = Current().project().gravity * gravityModifier_;
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in the move.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under the limit.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) {
        cycleTime_ += dt;
        // Carries fractions between frames: at 10 per second and 0.016 s a frame the debt grows by
        // 0.16, reaches 1.12 on the seventh frame, emits one particle and keeps 0.12.
        emitDebt_ += std::max(rateOverTime_, 0.0f) * dt;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        if (cycleTime_ >= std::max(duration_, 1e-3f)) {
            if (looping_) {
                StartCycle();
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        // Cleared before the callback, so it comes once per stop and a Play called inside it is
        // not undone.
        playing_ = false;
        if (stopAction_ == ParticleSystemStopAction::Callback) NotifyStopped();
    }
}

void ParticleSystem::NotifyStopped() {
    Runtime::ScratchList scratch(Current());
    std::vector<Component*>& components = scratch.items();
    // Works on a copy of the list, since a callback may add or remove components.
    for (const auto& component : sceneObject().components()) components.push_back(component.get());
    const AliveToken alive = LivenessToken();
    for (Component* component : components) {
        // An earlier callback may have ended this system, so this is checked before each further
        // call.
        if (!*alive) return;
        if (component->IsAlive() && !component->IsDestroyRequested()) {
            detail::CallHook("OnParticleSystemStopped", *component, [&] { component->OnParticleSystemStopped(); });
        }
    }
}

void ParticleSystem::AppendTo(SceneBatch& batch) {
    const Material* material = drawnMaterial();
    const Color tint = material ? material->color() : Color::white;
    for (const Particle& particle : particles_) {
        // Runs from 0 at birth towards 1: age 0.5 of a lifetime of 2 gives 0.25, a quarter of the
        // way to the end values.
        const float t = particle.age / particle.lifetime;
        batch.AddSpot(particle.position, Mathf::Lerp(startSize_, endSize_, t),
                      Color::Lerp(startColor_, endColor_, t) * tint);
    }
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::ParticleSystemStopAction, "Engine.ParticleSystemStopAction")
    .Value("None", Engine::ParticleSystemStopAction::None)
    .Value("Callback", Engine::ParticleSystemStopAction::Callback);
ENGINE_REGISTER_TYPE(Engine::ParticleSystem, "Engine.ParticleSystem")
    .Base<Engine::Renderer>()
    .Field("playOnAwake", &Engine::ParticleSystem::playOnAwake_)
    .Field("looping", &Engine::ParticleSystem::looping_)
    .Field("duration", &Engine::ParticleSystem::duration_)
    .Field("rateOverTime", &Engine::ParticleSystem::rateOverTime_)
    .Field("burstCount", &Engine::ParticleSystem::burstCount_)
    .Field("startLifetime", &Engine::ParticleSystem::startLifetime_)
    .Field("startSpeed", &Engine::ParticleSystem::startSpeed_)
    .Field("startSize", &Engine::ParticleSystem::startSize_)
    .Field("endSize", &Engine::ParticleSystem::endSize_)
    .Field("startColor", &Engine::ParticleSystem::startColor_)
    .Field("endColor", &Engine::ParticleSystem::endColor_)
    .Field("gravityModifier", &Engine::ParticleSystem::gravityModifier_)
    .Field("spreadAngle", &Engine::ParticleSystem::spreadAngle_)
    .Field("maxParticles", &Engine::ParticleSystem::maxParticles_)
    .Field("stopAction", &Engine::ParticleSystem::stopAction_)
    .Method("Play", &Engine::ParticleSystem::Play)
    .Method("Stop", &Engine::ParticleSystem::Stop)
    .Method("Clear", &Engine::ParticleSystem::Clear);
