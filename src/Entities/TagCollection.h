/*
 * Keeps a count for each tag type, keyed by the address of its type descriptor, and drops all
 * counts on Clear.
 */
#pragma once

#include <unordered_map>

#include "Engine/Core/Object.h"
#include "Entities/ITagCollection.h"

namespace Engine {
class Type;
}

namespace Kestrow::Entities {

// Tags counted by their type.
class TagCollection : public Engine::Object, public ITagCollection {
public:
    void Clear() override { _counts.clear(); }

private:
    std::unordered_map<const Engine::Type*, int> _counts;
};

}  // namespace Kestrow::Entities
