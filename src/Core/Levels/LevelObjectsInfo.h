#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::BallHandling {
class BallBin;
class BallSpawner;
}  // namespace Core::BallHandling

namespace Core::Levels {

class LevelHints;

// On the root of a level template: the level's bin, cannon and hints, stored
// in the template.
class LevelObjectsInfo : public Engine::ScriptedComponent {
public:
    BallHandling::BallBin* BallBin() const { return _ballBin.get(); }
    BallHandling::BallSpawner* BallSpawner() const { return _ballSpawner.get(); }
    Levels::LevelHints* LevelHints() const { return _levelHints.get(); }

    // Authoring aid: fills the references with the first bin, cannon and
    // hints on the object or below it.
    void SetupLevel();

private:
    ENGINE_REFLECT(LevelObjectsInfo)
    Engine::Ref<BallHandling::BallBin> _ballBin;
    Engine::Ref<BallHandling::BallSpawner> _ballSpawner;
    Engine::Ref<Levels::LevelHints> _levelHints;
};

}  // namespace Core::Levels
