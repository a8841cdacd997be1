/*
 * Keeps the list of balls inside the trigger and switches each ball's physics on as it joins the
 * list and off as it leaves. Both handlers act only when the list changes, which keeps the
 * switching in pairs.
 */
#include "Core/Obstacles/PhysicsSwitcher.h"

#include <algorithm>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Obstacles {

namespace {
// Room for the balls of a level, so that balls coming in do not allocate.
constexpr std::size_t kExpectedBalls = 64;
}  // namespace

void PhysicsSwitcher::Awake() { _ballsInside.reserve(kExpectedBalls); }

void PhysicsSwitcher::OnTriggerEnter(Engine::Collider& other) {
    BallHandling::BallCollider* ballCollider = other.GetComponent<BallHandling::BallCollider>();
    // A second enter of a listed ball is ignored, so it is neither listed nor activated twice.
    if (ballCollider == nullptr || std::find(_ballsInside.begin(), _ballsInside.end(), ballCollider) != _ballsInside.end()) {
        return;
    }
    _ballsInside.emplace_back(ballCollider);
    ballCollider->Ball()->ActivatePhysics();
}

void PhysicsSwitcher::OnTriggerExit(Engine::Collider& other) {
    BallHandling::BallCollider* ballCollider = other.GetComponent<BallHandling::BallCollider>();
    if (ballCollider == nullptr) return;
    auto found = std::find(_ballsInside.begin(), _ballsInside.end(), ballCollider);
    // A ball that was never listed was not activated here, so its physics is left alone.
    if (found == _ballsInside.end()) return;
    _ballsInside.erase(found);
    ballCollider->Ball()->DeactivatePhysics();
}

}  // namespace Core::Obstacles

ENGINE_REGISTER_TYPE(Core::Obstacles::PhysicsSwitcher, "Core.Obstacles.PhysicsSwitcher")
    .Base<Engine::ScriptedComponent>();
