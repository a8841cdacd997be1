#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class BoxCollider;
}

namespace Core::BallHandling {
class Ball;
}

namespace Core::Rubber {

// A trigger volume that mirrors the own-flight velocity of a touching ball
// about its up axis. A ball is refused for a short window after each accepted
// contact, and reflected only once per stay inside.
class BallReflector : public Engine::ScriptedComponent {
public:
    // Raised on every accepted contact.
    Engine::Event<> Bumped;

    Engine::BoxCollider* BoxCollider() const { return _boxCollider.get(); }

    // Accepts the contact unless the ball's last accepted one is at most the
    // window ago; `normal` is the reflector's up axis, or zero when refused.
    bool TryContact(const BallHandling::Ball& ball, Engine::Vector3& normal);

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    ENGINE_REFLECT(BallReflector)
    static float TimeNow();
    void Reflect(BallHandling::Ball& ball);
    bool WasReflected(const BallHandling::Ball& ball) const;

    Engine::Ref<Engine::BoxCollider> _boxCollider;
    float _invalidationTime = 0.25f;
    // Game time of the last accepted contact per ball; entries stay.
    std::vector<std::pair<const BallHandling::Ball*, float>> _alreadyContacted;
    // Balls reflected since they last entered and not yet left.
    std::vector<const BallHandling::Ball*> _reflectedBall;
};

}  // namespace Core::Rubber
