#include "Core/Levels/LevelObjectsInfo.h"

#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::Levels {

void LevelObjectsInfo::SetupLevel() {
    _ballBin = sceneObject().GetComponentInChildren<BallHandling::BallBin>(true);
    _ballSpawner = sceneObject().GetComponentInChildren<BallHandling::BallSpawner>(true);
}

}  // namespace Core::Levels

using Core::Levels::LevelObjectsInfo;

ENGINE_REGISTER_TYPE(LevelObjectsInfo, "Core.Levels.LevelObjectsInfo")
    .Base<Engine::ScriptedComponent>()
    .Field("_ballBin", &LevelObjectsInfo::_ballBin)
    .Field("_ballSpawner", &LevelObjectsInfo::_ballSpawner)
    .Method("SetupLevel", &LevelObjectsInfo::SetupLevel);
