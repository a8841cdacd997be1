#include "Core/UI/BallsCollectedIndicator.h"

#include "Core/UI/ScreenAnchor.h"

#include <string>

#include "Core/BallHandling/BallBin.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Core/UI/Animations/ScaleAnimation.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

void BallsCollectedIndicator::Construct(Levels::LevelManager* levelManager, Engine::Camera* camera,
                                        Animations::ScaleAnimation* scaleAnimation) {
    _levelManager = levelManager;
    _camera = camera;
    _scaleAnimation = scaleAnimation;
}

void BallsCollectedIndicator::Awake() {
    _ballBin = _levelManager->BallBin();
    _ballBin->BallCollected.Subscribe(this, &BallsCollectedIndicator::Refresh);
    Place();
    Refresh();
}

void BallsCollectedIndicator::LateUpdate() { Place(); }

void BallsCollectedIndicator::Place() {
    const Engine::Transform& bin = _ballBin->transform();
    PlaceAtScreenPointOf(transform(), *_camera, bin.position() - bin.forward(), _uiDelta);
}

void BallsCollectedIndicator::OnDestroy() {
    if (_ballBin) _ballBin->BallCollected.Unsubscribe(this, &BallsCollectedIndicator::Refresh);
}

void BallsCollectedIndicator::Refresh() {
    const int needed = _levelManager->LevelConfig()->MinBalls()[0];
    const int collected = _ballBin->BallsCollected();
    _tmpText->SetText(std::to_string(collected) + "/" + std::to_string(needed));
    if (collected >= needed) _scaleAnimation->ScaleDown();
}

}  // namespace Core::UI

using Core::UI::BallsCollectedIndicator;

ENGINE_REGISTER_TYPE(BallsCollectedIndicator, "Core.UI.BallsCollectedIndicator")
    .Base<Engine::ScriptedComponent>()
    .Field("_tmpText", &BallsCollectedIndicator::_tmpText)
    .Field("_uiDelta", &BallsCollectedIndicator::_uiDelta)
    .Method("Construct", &BallsCollectedIndicator::Construct);
