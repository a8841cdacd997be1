/*
 * Reflects balls that touch the trigger, at most once per contact. Two lists carry the state:
 * contact times, which block a ball for the invalidation time, and the balls already reflected
 * during their present stay. Enter and stay both lead to Reflect, which asks TryContact first;
 * exit clears only the second list.
 */
#include "Core/Rubber/BallReflector.h"

#include <algorithm>

#include "Core/BallHandling/Ball.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Rubber {

namespace {
// Room for the balls of a level, so that contacts do not allocate in play.
constexpr std::size_t kExpectedBalls = 64;
}  // namespace

float BallReflector::TimeNow() { return Engine::Time::time(); }

void BallReflector::Awake() {
    _alreadyContacted.reserve(kExpectedBalls);
    _reflectedBall.reserve(kExpectedBalls);
}

// A refusal gives a zero normal and leaves the stored time alone, so retries do not prolong the
// block. With an invalidation time of 0.1, a contact at 1.00 blocks one at 1.05 but not one at
// 1.11.
bool BallReflector::TryContact(const BallHandling::Ball& ball, Engine::Vector3& normal) {
    auto last = std::find_if(_alreadyContacted.begin(), _alreadyContacted.end(),
                             [&](const auto& entry) { return entry.first == &ball; });
    const float now = TimeNow();
    if (last != _alreadyContacted.end() && now - last->second <= _invalidationTime) {
        normal = Engine::Vector3::zero;
        return false;
    }
    // Raised for accepted contacts only, so a blocked ball causes no bump.
    Bumped.Raise();
    normal = transform().up();
    // A contact older than the invalidation time no longer counts: its
    // entry is taken over, so the list stays as long as the contacts at once.
    if (last == _alreadyContacted.end()) {
        // Another ball's expired entry can be reused without loss, because that ball would be
        // accepted anyway.
        last = std::find_if(_alreadyContacted.begin(), _alreadyContacted.end(),
                            [&](const auto& entry) { return now - entry.second > _invalidationTime; });
    }
    if (last != _alreadyContacted.end()) {
        *last = {&ball, now};
    } else {
        _alreadyContacted.emplace_back(&ball, now);
    }
    return true;
}

bool BallReflector::WasReflected(const BallHandling::Ball& ball) const {
    return std::find(_reflectedBall.begin(), _reflectedBall.end(), &ball) != _reflectedBall.end();
}

void BallReflector::Reflect(BallHandling::Ball& ball) {
    Engine::Vector3 normal;
    if (!TryContact(ball, normal)) return;
    // Noted only after acceptance, so a refused ball stays open to a retry from OnTriggerStay.
    _reflectedBall.push_back(&ball);
    ball.ReflectAlong(normal);
}

void BallReflector::OnTriggerEnter(Engine::Collider& other) {
    if (BallHandling::Ball* ball = other.GetComponent<BallHandling::Ball>()) Reflect(*ball);
}

// Catches a ball that came back too soon: its enter was refused, and it is tried again while it
// stays inside until the block has run out.
void BallReflector::OnTriggerStay(Engine::Collider& other) {
    BallHandling::Ball* ball = other.GetComponent<BallHandling::Ball>();
    if (ball != nullptr && !WasReflected(*ball)) Reflect(*ball);
}

void BallReflector::OnTriggerExit(Engine::Collider& other) {
    const BallHandling::Ball* ball = other.GetComponent<BallHandling::Ball>();
    if (ball == nullptr) return;
    auto found = std::find(_reflectedBall.begin(), _reflectedBall.end(), ball);
    // The contact time is kept, so leaving and returning at once does not get round the block.
    if (found != _reflectedBall.end()) _reflectedBall.erase(found);
}

}  // namespace Core::Rubber

using Core::Rubber::BallReflector;

ENGINE_REGISTER_TYPE(BallReflector, "Core.Rubber.BallReflector")
    .Base<Engine::ScriptedComponent>()
    .Field("_boxCollider", &BallReflector::_boxCollider)
    .Field("_invalidationTime", &BallReflector::_invalidationTime);
