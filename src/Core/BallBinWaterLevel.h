#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Renderer;
}

namespace Core::BallHandling {
class BallBin;
}

namespace Core::Levels {
class LevelManager;
}

// Raises the water in the bin as balls come in: empty at the start, full at
// the level's win threshold.
class BallBinWaterLevel : public Engine::ScriptedComponent {
public:
    void Construct(Core::BallHandling::BallBin* ballBin, Core::Levels::LevelManager* levelManager);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(BallBinWaterLevel)
    // 0 for an empty bin, 1 for a full one.
    float WaterLevel() const;
    void SetWaterLevel(float level);
    void OnBallCollected();

    Engine::Ref<Engine::Renderer> _binRenderer;
    float _maxWaterLevel = -0.6f;
    float _minWaterLevel = 1.0f;
    float _fillduration = 0.4f;
    Engine::Ref<Core::BallHandling::BallBin> _ballBin;
    Engine::Ref<Core::Levels::LevelManager> _levelManager;
};
