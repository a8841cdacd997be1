#include "DI/BakedInjectionAtStartUp.h"

#include <string_view>

#include "DIFramework/Baking/Baker.h"
#include "DIFramework/DiSettings.h"

namespace DI {

namespace {

// The full-name prefixes of the game's code: the gameplay, the composition
// roots and the analytics wrapper.
constexpr std::string_view GameNamespaces[] = {"Core.", "DI.", "Helpers."};

}  // namespace

int BakeGameInjectionIfEnabled() {
    if (!Kestrow::DIFramework::DiSettings::UsesBakedData()) return 0;
    int baked = 0;
    for (std::string_view prefix : GameNamespaces) {
        baked += Kestrow::DIFramework::Baking::Baker::BakeRegisteredTypes(prefix);
    }
    return baked;
}

}  // namespace DI
