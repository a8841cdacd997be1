#pragma once

#include <vector>

#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class Asset;

// The game's packaged resources: the assets under content/resources/ of the
// current runtime's content database.
class Resources {
public:
    // Every resource whose type is assignable to T, in path order. A resource
    // file that is refused is logged and skipped; throws std::logic_error when
    // no content database is open.
    template <class T>
    static std::vector<T*> LoadAll() {
        std::vector<T*> found;
        for (Asset* asset : LoadAll(TypeOf<T>())) found.push_back(static_cast<T*>(TypeOf<T>().Cast(ToObject(asset))));
        return found;
    }
    static std::vector<Asset*> LoadAll(const Type& type);

private:
    static Object* ToObject(Asset* asset);
};

}  // namespace Engine
