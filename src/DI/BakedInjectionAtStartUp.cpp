#include "DI/BakedInjectionAtStartUp.h"

#include <cstdint>
#include <string>

#include "DIFramework/Baking/BakedInjection.h"
#include "DIFramework/Baking/Baker.h"
#include "DIFramework/DiSettings.h"

namespace DI {

int BakeGameInjectionIfEnabled() {
    Kestrow::DIFramework::DiSettings* settings = nullptr;
    if (!Kestrow::DIFramework::DiSettings::TryGetInstance(settings)) return 0;
    if (!settings->UseBakedData() || !settings->BakeOnBuild()) return 0;
    // Baking again would replace the functions with equal ones: while the baked functions are
    // the ones the last bake made for the same modules, that bake's count stands.
    using Kestrow::DIFramework::Baking::BakedInjection;
    static struct {
        bool made = false;
        std::string modules;
        std::uint64_t changes = 0;
        int baked = 0;
    } last;
    if (last.made && last.modules == settings->BakedAssembliesRegex() && last.changes == BakedInjection::Changes()) {
        return last.baked;
    }
    last.baked = Kestrow::DIFramework::Baking::Baker::BakeSelectedModules(*settings);
    last.made = true;
    last.modules = settings->BakedAssembliesRegex();
    last.changes = BakedInjection::Changes();
    return last.baked;
}

}  // namespace DI
