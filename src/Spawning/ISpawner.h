#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Kestrow::Spawning {

// Hands out a T placed at a pose. Each T used registers its ISpawner<T>.
template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;

    virtual Engine::Ref<T> Spawn(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
};

}  // namespace Kestrow::Spawning
