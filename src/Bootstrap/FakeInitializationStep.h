#pragma once

#include "Bootstrap/InitializationStepBase.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::Bootstrap {

// A placeholder step that only takes its time.
class FakeInitializationStep : public InitializationStepBase {
public:
    Engine::Routine Process() override;

private:
    ENGINE_REFLECT(FakeInitializationStep)
    float _duration = 1.0f;
};

}  // namespace Kestrow::Bootstrap
