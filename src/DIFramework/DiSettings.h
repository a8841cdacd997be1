#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/Reflect.h"

namespace Kestrow::DIFramework {

// The framework's settings, a configuration asset among the game's packaged
// resources (content/resources/). Only UseBakedData affects run time; the
// others serve editor and build tooling.
class DiSettings : public Engine::ConfigurationAsset {
public:
    bool ShowIconsInHierarchy() const { return _showIconsInHierarchy; }
    bool ShowMissingResolverWarnings() const { return _showMissingResolverWarnings; }
    // Use baked injection and instantiation functions where they exist.
    bool UseBakedData() const { return _useBakedData; }
    bool BakeOnBuild() const { return _bakeOnBuild; }
    const std::string& BakedAssembliesRegex() const { return _bakedAssembliesRegex; }

    // The settings in use: on first use (and again once the asset is gone
    // with its runtime) the first DiSettings among the packaged resources of
    // the current runtime, or, without one or without open content, new
    // settings with the defaults. Throws std::logic_error when there is no
    // current runtime.
    static DiSettings& Instance();
    // Instance(), and whether it is present (not without a current runtime).
    static bool TryGetInstance(DiSettings*& settings);
    // True when the settings are present and say to use baked data.
    static bool UsesBakedData();

    // Whether the code module's simple name matches BakedAssembliesRegex().
    // A pattern that is not a valid regular expression is logged as an error
    // and matches nothing.
    bool ShouldBeBaked(std::string_view moduleName) const;

    // Trims the pattern of surrounding white space.
    void OnValidate() override;

private:
    ENGINE_REFLECT(DiSettings)

    bool _showIconsInHierarchy = true;
    bool _showMissingResolverWarnings = true;
    bool _useBakedData = true;
    bool _bakeOnBuild = false;
    // The game's main code module.
    std::string _bakedAssembliesRegex = "^core$";
};

}  // namespace Kestrow::DIFramework
