#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Text;
}

namespace Kestrow::Bootstrap {
class InitializationPipeline;
}

namespace Kestrow::Bootstrap::UI {

// Shows the loading percentage of a pipeline; its status text stays off.
class InitializationProgressView : public Engine::ScriptedComponent {
public:
    static constexpr bool ShouldDisplayStatus = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(InitializationProgressView)
    void OnProgressChanged();
    void RefreshProgress();
    void RefreshStatus();

    Engine::Ref<InitializationPipeline> _pipeline;
    Engine::Ref<Engine::Text> _progressText;
    std::string _progressFormat = "Loading {0:0}%...";
    Engine::Ref<Engine::Text> _statusText;
};

// The format with every "{0:0}" replaced by `value` rounded to a whole
// number (halves away from zero) and every "{0}" by `value` as it is.
std::string FormatProgress(const std::string& format, float value);

}  // namespace Kestrow::Bootstrap::UI
