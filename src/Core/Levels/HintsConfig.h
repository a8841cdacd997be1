#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::Levels {

// The price of one hint, in coins.
class HintsConfig : public Engine::ConfigurationAsset {
public:
    int Price() const { return _price; }

private:
    ENGINE_REFLECT(HintsConfig)
    int _price = 50;
};

}  // namespace Core::Levels
