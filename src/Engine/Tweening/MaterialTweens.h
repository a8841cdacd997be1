#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Material;
}

// Tweens of a material's colour. Each ends quietly once the material is
// absent. A renderer's shared material is seen by every renderer using it;
// tween renderer.material() to change one renderer only.
namespace Engine::Tweening {

// The material's colour, alpha included.
Tween ColorTo(Material& material, const Color& color, float duration);
// The material's alpha (its opacity) only.
Tween FadeTo(Material& material, float alpha, float duration);

}  // namespace Engine::Tweening
