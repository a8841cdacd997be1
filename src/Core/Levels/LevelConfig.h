#pragma once

#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Material;
}

namespace Core::Rubber {
class RubberBand;
}

namespace Core::Levels {

class LevelObjectsInfo;

// One level: its ball supply, star thresholds, rewards, objects and ball materials.
class LevelConfig : public Engine::ConfigurationAsset {
public:
    int Balls() const { return _balls; }
    // Star thresholds in collected balls, ascending: entry 0 is the minimum
    // to win, entries 1 to 3 the thresholds of one, two and three stars.
    const std::vector<int>& MinBalls() const { return _minBalls; }
    // Money reward by final star count.
    const std::vector<int>& Reward() const { return _reward; }
    const Engine::TemplateRef<LevelObjectsInfo>& LevelTemplate() const { return _levelTemplate; }
    // The band of built-in and placed bands, and the piece a slice leaves.
    const Engine::TemplateRef<Rubber::RubberBand>& RubberTemplate() const { return _rubberTemplate; }
    const Engine::TemplateRef<Rubber::RubberBand>& CutRubberTemplate() const { return _cutRubberTemplate; }
    const std::vector<Engine::Ref<Engine::Material>>& BallMaterials() const { return _ballMaterials; }

private:
    ENGINE_REFLECT(LevelConfig)
    int _balls = 0;
    std::vector<int> _minBalls = std::vector<int>(4, 0);
    std::vector<int> _reward = std::vector<int>(4, 0);
    Engine::TemplateRef<LevelObjectsInfo> _levelTemplate;
    Engine::TemplateRef<Rubber::RubberBand> _rubberTemplate;
    Engine::TemplateRef<Rubber::RubberBand> _cutRubberTemplate;
    std::vector<Engine::Ref<Engine::Material>> _ballMaterials;
};

}  // namespace Core::Levels
