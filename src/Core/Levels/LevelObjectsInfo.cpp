/*
 * Fills a level template's bin, cannon and hints references by searching the object itself and
 * everything below it, and registers them as fields with SetupLevel as a method callable by name.
 */
#include "Core/Levels/LevelObjectsInfo.h"

#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelHints.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Levels {

// Each search replaces the reference held before, so one assigned by hand does not survive a call.
void LevelObjectsInfo::SetupLevel() {
    _ballBin = sceneObject().GetComponentInChildren<BallHandling::BallBin>(true);
    _ballSpawner = sceneObject().GetComponentInChildren<BallHandling::BallSpawner>(true);
    _levelHints = sceneObject().GetComponentInChildren<Levels::LevelHints>(true);
}

}  // namespace Core::Levels

using Core::Levels::LevelObjectsInfo;

ENGINE_REGISTER_TYPE(LevelObjectsInfo, "Core.Levels.LevelObjectsInfo")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballBin", &LevelObjectsInfo::_ballBin)
    .Field("_ballSpawner", &LevelObjectsInfo::_ballSpawner)
    .Field("_levelHints", &LevelObjectsInfo::_levelHints)
    .Method("SetupLevel", &LevelObjectsInfo::SetupLevel);
