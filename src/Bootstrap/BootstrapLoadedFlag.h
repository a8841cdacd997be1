#pragma once

#include "Engine/Core/Object.h"

namespace Kestrow::Bootstrap {

// A marker whose presence in the root containers tells that the bootstrap
// scene has run.
class BootstrapLoadedFlag : public Engine::Object {};

}  // namespace Kestrow::Bootstrap
