#include "DI/BakedInjectionAtStartUp.h"

#include "DIFramework/Baking/Baker.h"
#include "DIFramework/DiSettings.h"

namespace DI {

int BakeInjectionIfEnabled(std::initializer_list<std::string_view> fullNamePrefixes) {
    if (!Kestrow::DIFramework::DiSettings::UsesBakedData()) return 0;
    int baked = 0;
    for (std::string_view prefix : fullNamePrefixes) {
        baked += Kestrow::DIFramework::Baking::Baker::BakeRegisteredTypes(prefix);
    }
    return baked;
}

int BakeGameInjectionIfEnabled() { return BakeInjectionIfEnabled({"Core.", "DI.", "Helpers."}); }

}  // namespace DI
