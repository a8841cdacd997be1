/*
 * Builds the bands a level starts with. Awake takes the band template from the level's config,
 * then makes one band for each authored pin pair. Construct must have supplied the level manager
 * before Awake, which reads through it at once.
 */
#include "Core/Rubber/BuiltInRubberList.h"

#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Rubber {

void BuiltInRubberList::Construct(Levels::LevelManager* levelManager) { _levelManager = levelManager; }

void BuiltInRubberList::Awake() {
    _rubberTemplate = _levelManager->RequiredLevelConfig().RubberTemplate();
    for (const PinPair& pair : _pinPairs) CreateBand(pair);
}

void BuiltInRubberList::CreateBand(const PinPair& pair) {
    RubberBand& band = *Engine::Instantiate(_rubberTemplate.Template()).GetComponent<RubberBand>();
    // Init comes first because it creates the two ends indexed below.
    band.Init();
    band.RubberEnds()[0].AttachToPin(pair.Pin0.get());
    band.RubberEnds()[1].AttachToPin(pair.Pin1.get());
    // Attaching only queues a move for the next physics step, so the bones are laid out here.
    // SetNodeColliders below measures the gaps between them.
    band.LayBonesAlong(pair.Pin0->AttachPoint(), pair.Pin1->AttachPoint());
    // Recorded in both directions, so that RubbersManipulator later refuses a second band between
    // these pins.
    pair.Pin0->TryAddConnectedPin(pair.Pin1.get());
    pair.Pin1->TryAddConnectedPin(pair.Pin0.get());
    band.ActivateAngleUpdate();
    band.SetJointAnchors();
    band.SetReflectorPosition();
    band.SetNodeColliders();
}

}  // namespace Core::Rubber

using Core::Rubber::BuiltInRubberList;

ENGINE_REGISTER_TYPE(BuiltInRubberList, "Core.Rubber.BuiltInRubberList")
    .Base<Engine::ScriptedComponent>()
    .Field("_pinPairs", &BuiltInRubberList::_pinPairs)
    .Field("_rubberTemplate", &BuiltInRubberList::_rubberTemplate)
    .Method("Construct", &BuiltInRubberList::Construct);
