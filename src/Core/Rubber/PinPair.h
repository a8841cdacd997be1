#pragma once

#include "Engine/Core/Ref.h"

namespace Core::Rubber {

class Pin;

// Two pins a built-in band joins.
struct PinPair {
    Engine::Ref<Pin> Pin0;
    Engine::Ref<Pin> Pin1;
};

}  // namespace Core::Rubber
