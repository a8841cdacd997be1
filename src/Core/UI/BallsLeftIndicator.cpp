/*
 * Keeps a text with the number of balls left on screen behind the spawner's muzzle. Construct has
 * to come before Awake, which takes the spawner from the level manager, places and fills the text
 * once and then listens to BallSpawned for later counts. The position is worked out again on each
 * LateUpdate.
 */
#include "Core/UI/BallsLeftIndicator.h"

#include "Core/UI/ScreenAnchor.h"

#include <string>

#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void BallsLeftIndicator::Construct(Levels::LevelManager* levelManager, Engine::Camera* camera) {
    _levelManager = levelManager;
    _camera = camera;
}

void BallsLeftIndicator::Awake() {
    _ballSpawner = _levelManager->BallSpawner();
    Place();
    Refresh();
    _ballSpawner->BallSpawned.Subscribe(this, &BallsLeftIndicator::Refresh);
}

void BallsLeftIndicator::LateUpdate() { Place(); }

void BallsLeftIndicator::Place() {
    const Engine::Transform& muzzle = *_ballSpawner->SpawnDirectedPoint();
    // Subtracting forward moves the point backwards: at the default 0.5, a muzzle at z = 2 facing
    // +z gives z = 1.5.
    PlaceAtScreenPointOf(transform(), *_camera, muzzle.position() - muzzle.forward() * _distanceFromSpawnPoint);
}

void BallsLeftIndicator::OnDestroy() {
    // The spawner is set only in Awake, so it is still empty if that never ran.
    if (_ballSpawner) _ballSpawner->BallSpawned.Unsubscribe(this, &BallsLeftIndicator::Refresh);
}

void BallsLeftIndicator::Refresh() { _tmpText->SetText(std::to_string(_ballSpawner->BallsLeft())); }

}  // namespace Core::UI

using Core::UI::BallsLeftIndicator;

ENGINE_REGISTER_TYPE(BallsLeftIndicator, "Core.UI.BallsLeftIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &BallsLeftIndicator::_tmpText)
    .Field("_distanceFromSpawnPoint", &BallsLeftIndicator::_distanceFromSpawnPoint)
    .Method("Construct", &BallsLeftIndicator::Construct);
