#pragma once

#include <string_view>

namespace Engine {
class Type;
}

namespace Kestrow::DIFramework::Resolution {

// The component type that roots a resolution pass. The walks over affected
// components (Injection) skip components of this type and leave a child that
// carries one to it. It is the type registered as
// "Kestrow.DIFramework.Resolver", found by name on first use, so the walks
// need nothing from the resolver's own code.
class ResolverType {
public:
    static constexpr std::string_view FullName = "Kestrow.DIFramework.Resolver";

    ResolverType() = delete;

    // The resolver type, or nullptr while none is registered.
    static const Engine::Type* Get();

    // Makes another component type the resolver type while it lives, for
    // tests that stand in for the real resolver. Overrides nest.
    class Override {
    public:
        explicit Override(const Engine::Type& type);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        const Engine::Type* previous_;
    };
};

}  // namespace Kestrow::DIFramework::Resolution
