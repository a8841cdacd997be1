#include "DIFramework/Resolution/ResolverType.h"

#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework::Resolution {

namespace {
const Engine::Type* overridden = nullptr;
}

const Engine::Type* ResolverType::Get() {
    if (overridden != nullptr) return overridden;
    // Types register before main, so one lookup settles the answer.
    static const Engine::Type* const registered = Engine::Type::TryFind(FullName);
    return registered;
}

ResolverType::Override::Override(const Engine::Type& type) : previous_(overridden) { overridden = &type; }

ResolverType::Override::~Override() { overridden = previous_; }

}  // namespace Kestrow::DIFramework::Resolution
