#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// What a particle system does when it has stopped: it stopped emitting and
// its last particle is gone.
enum class ParticleSystemStopAction {
    None,
    Callback,  // call OnParticleSystemStopped on every component of its object
};

// A simple emitter of round particles in world space: a burst at the start of
// each cycle plus a steady rate, out of a cone around the transform's forward,
// under scaled gravity, growing or shrinking and changing colour over their
// lifetime. A cycle lasts `duration`; a looping system starts the next one,
// another stops emitting after one.
class ParticleSystem : public Renderer {
public:
    // Starts emitting from the start of a cycle; does nothing while emitting.
    void Play();
    // Stops emitting; particles alive live on. When the last is gone the
    // system has stopped.
    void Stop();
    // Removes every particle at once.
    void Clear();

    // From Play until the system has stopped.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    bool playOnAwake() const { return playOnAwake_; }
    bool looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    int burstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    ParticleSystemStopAction stopAction() const { return stopAction_; }
    void SetStopAction(ParticleSystemStopAction action) { stopAction_ = action; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AppendTo(SceneBatch& batch) override;

private:
    ENGINE_REFLECT(ParticleSystem)

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };

    void StartCycle();
    void Emit(int count);
    void NotifyStopped();

    bool playOnAwake_ = true;
    bool looping_ = true;
    float duration_ = 1;
    float rateOverTime_ = 10;
    int burstCount_ = 0;
    float startLifetime_ = 1;
    float startSpeed_ = 2;
    float startSize_ = 0.1f;
    float endSize_ = 0.1f;
    Color startColor_ = Color::white;
    Color endColor_{1, 1, 1, 0};
    float gravityModifier_ = 0;
    float spreadAngle_ = 25;
    int maxParticles_ = 200;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;

    std::vector<Particle> particles_;
    // Made and seeded on Awake: a generator's state costs as much to make as
    // to seed, and many systems are made at once when a level is built.
    std::optional<Random> random_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace Engine
