#pragma once

#include "DIFramework/DependencySource.h"

namespace Engine {
class SceneObject;
}

namespace Kestrow::DIFramework::Resolution {

class CachedComponentResolver;

// Free resolution workers, so passes do not allocate them again. The pool
// owns every worker it makes, also those rented and never returned (a pass
// that failed); the most recently returned is rented next. No upper bound.
// Main thread only.
class ResolverPool {
public:
    ResolverPool() = delete;

    // A cleared worker for the scene object and sources. Throws
    // std::invalid_argument when the scene object is absent.
    static CachedComponentResolver* Rent(Engine::SceneObject* sceneObject, DependencySource dependencySource);
    // Clears the worker and takes it back (once, however often it is
    // returned). Throws std::invalid_argument for a null worker or one the
    // pool did not make.
    static void Return(CachedComponentResolver* resolver);

    // The number of workers waiting to be rented.
    static int FreeCount();
};

// A worker rented for one scope and returned when the scope ends, also when
// it ends by an exception.
class RentedResolver {
public:
    RentedResolver(Engine::SceneObject* sceneObject, DependencySource dependencySource)
        : resolver_(ResolverPool::Rent(sceneObject, dependencySource)) {}
    ~RentedResolver() { ResolverPool::Return(resolver_); }
    RentedResolver(const RentedResolver&) = delete;
    RentedResolver& operator=(const RentedResolver&) = delete;

    CachedComponentResolver* operator->() const { return resolver_; }

private:
    CachedComponentResolver* resolver_;
};

}  // namespace Kestrow::DIFramework::Resolution
