#pragma once

#include <vector>

#include "Core/Rubber/PinPair.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {
class LevelManager;
}

namespace Core::Rubber {

class RubberBand;

// Creates, on the level's creation, the bands the level starts with: one
// placed band of the level's band template per authored pin pair.
class BuiltInRubberList : public Engine::ScriptedComponent {
public:
    void Construct(Levels::LevelManager* levelManager);

    void Awake() override;

private:
    ENGINE_REFLECT(BuiltInRubberList)
    void CreateBand(const PinPair& pair);

    std::vector<PinPair> _pinPairs;
    Engine::TemplateRef<RubberBand> _rubberTemplate;
    Engine::Ref<Levels::LevelManager> _levelManager;
};

}  // namespace Core::Rubber
