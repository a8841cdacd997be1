/*
 * Computes points along a ball's ballistic path from the muzzle and hands them to a line renderer.
 * It all happens in Awake, so later changes to the muzzle, speed or gravity do not move the line.
 * Construct must have supplied the spawner by then.
 */
#include "Core/BallHandling/TrajectoryIndicator.h"

#include <cmath>
#include <vector>

#include "Core/BallHandling/BallSpawnSettings.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Core::BallHandling {

void TrajectoryIndicator::Construct(BallSpawner* ballSpawner) { _ballSpawner = ballSpawner; }

void TrajectoryIndicator::Awake() {
    const Engine::Transform& muzzle = *_ballSpawner->SpawnDirectedPoint();
    const Engine::Vector3 p = muzzle.position();
    const float v = _ballSpawnSettings->Speed();
    const float g = Engine::Physics::gravity().y;
    // The muzzle's direction in the plane of play, from +x towards +y.
    const Engine::Vector3 forward = muzzle.forward();
    // Only the angle is kept, so the full speed is applied within the x-y plane; z stays at the
    // muzzle's value.
    const float theta = std::atan2(forward.y, forward.x);
    std::vector<Engine::Vector3> points;
    if (_distance > 0.0f) {
        float length = 0.0f;
        Engine::Vector3 previous = p;
        // The length is tested before each point is added, so the line can overshoot _distance.
        // Without gravity, a speed of 20, a step of 0.1 and a distance of 5 give lengths 0, 2, 4
        // and 6: four points.
        for (float t = 0.0f; length < _distance; t += _pointwiseTimeDelta) {
            const Engine::Vector3 point{p.x + std::cos(theta) * v * t, p.y + std::sin(theta) * v * t + g / 2 * t * t,
                                        p.z};
            points.push_back(point);
            length += (point - previous).magnitude();
            previous = point;
        }
    }
    _lineRenderer->SetPositions(points);
}

}  // namespace Core::BallHandling

using Core::BallHandling::TrajectoryIndicator;

ENGINE_REGISTER_TYPE(TrajectoryIndicator, "Core.BallHandling.TrajectoryIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballSpawnSettings", &TrajectoryIndicator::_ballSpawnSettings)
    .Field("_lineRenderer", &TrajectoryIndicator::_lineRenderer)
    .Field("_distance", &TrajectoryIndicator::_distance)
    .Field("_pointwiseTimeDelta", &TrajectoryIndicator::_pointwiseTimeDelta)
    .Method("Construct", &TrajectoryIndicator::Construct);
