/*
 * Finds registered objects by type through two lists: _allObjects keeps registration order, and
 * _objects maps a type to its answer. A lookup tries the map first, then scans the objects and
 * stores the match. Entries carry a liveness token, by which destroyed objects are skipped and
 * later removed from both lists.
 */
#include "DIFramework/TypedCache.h"

#include <algorithm>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Kestrow::DIFramework {

TypedCache::Entry TypedCache::MakeEntry(Engine::Object* obj) {
    Entry entry{obj, nullptr};
    // The cast gives null for a plain object; its token stays empty and the entry counts as live
    // until Clear.
    if (const auto* engineObject = static_cast<const Engine::EngineObject*>(Engine::TypeOf<Engine::EngineObject>().Cast(obj))) {
        entry.alive = engineObject->LivenessToken();
    }
    return entry;
}

TypedCache::Entry* TypedCache::Find(const Engine::Type& type) {
    for (auto& [key, entry] : _objects) {
        // Types are compared by address, so each must have a single Type object.
        if (key == &type) return &entry;
    }
    return nullptr;
}

void TypedCache::Remember(const Engine::Type& type, const Entry& entry) {
    if (Entry* existing = Find(type)) {
        *existing = entry;
    } else {
        _objects.emplace_back(&type, entry);
    }
}

bool TypedCache::TryGet(const Engine::Type& type, Engine::Object*& obj) {
    if (const Entry* found = Find(type)) {
        if (found->IsLive()) {
            obj = found->object;
            return true;
        }
        // This erases the entry `found` points to, so the pointer must not be used afterwards. The
        // scan below may still find another live object that fits.
        ForgetDestroyedObjects();
    }
    for (const Entry& entry : _allObjects) {
        if (!entry.IsLive()) continue;
        // Registration order decides: if two objects implement an interface, the earlier one
        // answers for it.
        if (entry.object->GetType().IsAssignableTo(type)) {
            Remember(type, entry);
            obj = entry.object;
            return true;
        }
    }
    obj = nullptr;
    return false;
}

bool TypedCache::TryRegister(Engine::Object* obj, Engine::Object*& existingObject) {
    CheckNotNull(obj, "obj");
    const Engine::Type& key = obj->GetType();
    // The entry may be a remembered derived object: after a lookup of a base class was answered by
    // one, registering an object of exactly that base class is refused.
    if (const Entry* found = Find(key)) {
        if (found->IsLive()) {
            existingObject = found->object;
            return false;
        }
        ForgetDestroyedObjects();
    }
    const Entry entry = MakeEntry(obj);
    _allObjects.push_back(entry);
    Remember(key, entry);
    existingObject = nullptr;
    return true;
}

void TypedCache::AddAllObjectsTo(std::vector<Engine::Object*>& targetList) const {
    for (const Entry& entry : _allObjects) {
        if (entry.IsLive()) targetList.push_back(entry.object);
    }
}

void TypedCache::Clear() {
    _allObjects.clear();
    _objects.clear();
}

void TypedCache::ForgetDestroyedObjects() {
    std::erase_if(_allObjects, [](const Entry& entry) { return !entry.IsLive(); });
    std::erase_if(_objects, [](const auto& keyed) { return !keyed.second.IsLive(); });
}

}  // namespace Kestrow::DIFramework
