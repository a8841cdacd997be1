/*
 * Hands out resolution workers from one shared pool and takes them back for reuse, last in, first
 * out. A map owns the workers and records which are free, while a vector of plain pointers keeps
 * the free ones in order; Rent and Return must update both together.
 */
#include "DIFramework/Resolution/ResolverPool.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Resolution/CachedComponentResolver.h"
#include "Engine/Core/SceneObject.h"

namespace Kestrow::DIFramework::Resolution {

namespace {

struct Owned {
    std::unique_ptr<CachedComponentResolver> resolver;
    bool isFree;
};

struct Pool {
    // FreeResolvers: the most recently returned last.
    std::vector<CachedComponentResolver*> freeResolvers;
    // Every worker made, with whether it is free (the membership test of
    // Return, without allocating).
    std::unordered_map<const CachedComponentResolver*, Owned> resolvers;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

CachedComponentResolver* ResolverPool::Rent(Engine::SceneObject* sceneObject, DependencySource dependencySource) {
    CheckPresent(sceneObject, "sceneObject");
    Pool& pool = ThePool();
    if (pool.freeResolvers.empty()) {
        auto made = std::make_unique<CachedComponentResolver>(sceneObject, dependencySource);
        CachedComponentResolver* resolver = made.get();
        // The plain pointer was read before the move; the worker stays at that address however the
        // map grows. It joins the free list only on its first Return.
        pool.resolvers.emplace(resolver, Owned{std::move(made), false});
        return resolver;
    }
    CachedComponentResolver* resolver = pool.freeResolvers.back();
    pool.freeResolvers.pop_back();
    pool.resolvers.at(resolver).isFree = false;
    resolver->Clear();
    resolver->Reset(sceneObject, dependencySource);
    return resolver;
}

void ResolverPool::Return(CachedComponentResolver* resolver) {
    CheckNotNull(resolver, "resolver");
    Pool& pool = ThePool();
    auto owned = pool.resolvers.find(resolver);
    if (owned == pool.resolvers.end()) ThrowArgument("The resolver was not rented from this pool.", "resolver");
    resolver->Clear();
    // A repeated return is cleared again but stops here; a second entry in the free list would let
    // two later rents share one worker.
    if (owned->second.isFree) return;
    owned->second.isFree = true;
    pool.freeResolvers.push_back(resolver);
}

int ResolverPool::FreeCount() { return static_cast<int>(ThePool().freeResolvers.size()); }

}  // namespace Kestrow::DIFramework::Resolution
