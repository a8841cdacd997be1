#pragma once

namespace Kestrow::Entities {

// The tags an entity carries.
class ITagCollection {
public:
    virtual ~ITagCollection() = default;

    // Removes every tag.
    virtual void Clear() = 0;
};

}  // namespace Kestrow::Entities
