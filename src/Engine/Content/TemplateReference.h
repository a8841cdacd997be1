#pragma once

#include <string>

namespace Engine {

class Type;

// A TemplateRef value read from a content file: the referencing file and
// JSON pointer, the referenced template's path and the component its root
// must carry. Content checks follow these to the templates loaded lazily.
struct TemplateReference {
    std::string file;
    std::string pointer;
    std::string path;
    const Type* required = nullptr;
};

}  // namespace Engine
