/*
 * Normalizes the direction, so GetPoint's distance is a length in world units.
 */
#include "Engine/Physics/Ray.h"

namespace Engine {

Ray::Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

}  // namespace Engine
