#include "DI/BakedInjectionAtStartUp.h"

#include "DIFramework/Baking/Baker.h"
#include "DIFramework/DiSettings.h"

namespace DI {

int BakeGameInjectionIfEnabled() {
    Kestrow::DIFramework::DiSettings* settings = nullptr;
    if (!Kestrow::DIFramework::DiSettings::TryGetInstance(settings)) return 0;
    if (!settings->UseBakedData() || !settings->BakeOnBuild()) return 0;
    return Kestrow::DIFramework::Baking::Baker::BakeSelectedModules(*settings);
}

}  // namespace DI
