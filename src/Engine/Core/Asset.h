#pragma once

#include <string>

#include "Engine/Core/EngineObject.h"

namespace Engine {

// An engine object that content describes once and scenes share: a
// configuration asset, material, sprite, audio clip or template. The engine's
// asset store owns it.
class Asset : public EngineObject {
public:
    // The content path it was loaded from ("assets/Ball.asset.json"), or empty.
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // Called after authored values changed (by content tools and tests).
    virtual void OnValidate() {}

private:
    std::string path_;
};

// A plain data asset whose fields are tuning values.
class ConfigurationAsset : public Asset {};

}  // namespace Engine
