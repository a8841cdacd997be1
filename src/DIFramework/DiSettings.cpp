/*
 * Supplies the settings the framework works with and decides which modules count as baked. A weak
 * reference caches the asset; when it is empty, Instance() fills it from packaged resources or
 * with a newly created asset, and the other static queries go through Instance(). The pattern is
 * compiled on every match, so edits take effect at once.
 */
#include "DIFramework/DiSettings.h"

#include <regex>
#include <vector>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::DIFramework {

namespace {

// _instance: the settings in use. A weak reference, since the asset belongs
// to a runtime and goes with it.
Engine::Ref<DiSettings>& TheInstance() {
    static Engine::Ref<DiSettings> instance;
    return instance;
}

// Packaged resources are searched only with a content database that has a root; otherwise
// LoadOrCreate goes straight to defaults.
bool ContentIsOpen() {
    const auto* database = Engine::Current().FindSubsystem<Engine::ContentDatabase>();
    return database != nullptr && !database->root().empty();
}

DiSettings& LoadOrCreate() {
    if (ContentIsOpen()) {
        const std::vector<DiSettings*> packaged = Engine::Resources::LoadAll<DiSettings>();
        if (!packaged.empty()) return *packaged.front();
    }
    return Engine::Current().CreateAsset<DiSettings>("DiSettings");
}

}  // namespace

DiSettings& DiSettings::Instance() {
    Engine::Ref<DiSettings>& instance = TheInstance();
    // The reference tests false once its asset is destroyed, so the next call loads again instead
    // of returning a dangling object.
    if (!instance) instance = &LoadOrCreate();
    return *instance;
}

// A live cached asset is enough here; the current runtime matters only when Instance() would have
// to load or create one.
bool DiSettings::TryGetInstance(DiSettings*& settings) {
    // Settings are an asset of a runtime; without one there are none.
    settings = TheInstance() || Engine::HasCurrent() ? &Instance() : nullptr;
    return settings != nullptr;
}

bool DiSettings::UsesBakedData() {
    DiSettings* settings = nullptr;
    return TryGetInstance(settings) && settings->UseBakedData();
}

bool DiSettings::ShouldBeBaked(std::string_view moduleName) const {
    try {
        // The search is unanchored: "^core$" accepts only "core", while "core" would also accept
        // "score".
        return std::regex_search(moduleName.begin(), moduleName.end(), std::regex(_bakedAssembliesRegex));
    } catch (const std::regex_error& error) {
        Engine::Log::Error("Baked assemblies pattern \"" + _bakedAssembliesRegex + "\" is not valid: " + error.what(),
                           this);
        return false;
    }
}

void DiSettings::OnValidate() {
    static constexpr std::string_view whiteSpace = " \t\r\n\f\v";
    const std::size_t first = _bakedAssembliesRegex.find_first_not_of(whiteSpace);
    // Nothing but white space gives npos, which substr would reject by throwing.
    if (first == std::string::npos) {
        _bakedAssembliesRegex.clear();
        return;
    }
    const std::size_t last = _bakedAssembliesRegex.find_last_not_of(whiteSpace);
    // For two spaces, "^core$" and a newline, first is 2 and last is 7, so 6 characters are kept.
    _bakedAssembliesRegex = _bakedAssembliesRegex.substr(first, last - first + 1);
}

}  // namespace Kestrow::DIFramework

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::DiSettings, "Kestrow.DIFramework.DiSettings")
    .Base<Engine::ConfigurationAsset>()
    .Field("_showIconsInHierarchy", &Kestrow::DIFramework::DiSettings::_showIconsInHierarchy)
    .Field("_showMissingResolverWarnings", &Kestrow::DIFramework::DiSettings::_showMissingResolverWarnings)
    .Field("_useBakedData", &Kestrow::DIFramework::DiSettings::_useBakedData)
    .Field("_bakeOnBuild", &Kestrow::DIFramework::DiSettings::_bakeOnBuild)
    .Field("_bakedAssembliesRegex", &Kestrow::DIFramework::DiSettings::_bakedAssembliesRegex);
