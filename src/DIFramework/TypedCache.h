#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/AliveToken.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework {

// Registered objects by type. An object registers under its concrete type; a
// lookup of a base type or interface takes the first registered object that
// fits and remembers that answer for the life of the cache, so the search for
// a type runs once. An engine object that has been destroyed drops out of the
// cache: a lookup never hands it out and its type can be registered again.
// The cache does not own its objects. It holds the few types of one pass in
// flat lists, so once they have their capacity it allocates nothing, also
// across Clear().
class TypedCache {
public:
    // The object registered for `type`, or else the first registered object
    // whose type is assignable to it (remembered from then on).
    bool TryGet(const Engine::Type& type, Engine::Object*& obj);
    template <class T>
    bool TryGet(T*& obj) {
        Engine::Object* found = nullptr;
        const bool got = TryGet(Engine::TypeOf<T>(), found);
        obj = got ? static_cast<T*>(Engine::TypeOf<T>().Cast(found)) : nullptr;
        return got;
    }

    // Registers `obj` under its concrete type. When that type already has an
    // entry (also a remembered answer), returns false with the entry as
    // `existingObject` and changes nothing.
    bool TryRegister(Engine::Object* obj, Engine::Object*& existingObject);

    // Appends every registered object in registration order.
    void AddAllObjectsTo(std::vector<Engine::Object*>& targetList) const;

    void Clear();

private:
    struct Entry {
        Engine::Object* object = nullptr;
        // The liveness token of an engine object; empty for plain objects.
        Engine::AliveToken alive;
        bool IsLive() const { return !alive || *alive; }
    };

    static Entry MakeEntry(Engine::Object* obj);
    Entry* Find(const Engine::Type& type);
    void Remember(const Engine::Type& type, const Entry& entry);
    void ForgetDestroyedObjects();

    std::vector<Entry> _allObjects;
    // The answer for each type asked for or registered.
    std::vector<std::pair<const Engine::Type*, Entry>> _objects;
};

}  // namespace Kestrow::DIFramework
