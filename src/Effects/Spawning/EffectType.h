#pragma once

#include "Engine/Core/Asset.h"

namespace Kestrow::Effects::Spawning {

// The key of a kind of effect: two effect types are equal only when they are
// the same asset.
class EffectType final : public Engine::ConfigurationAsset {};

}  // namespace Kestrow::Effects::Spawning
