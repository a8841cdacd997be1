#pragma once

namespace Engine {
class ScriptedComponent;
}

namespace Kestrow::DIFramework::Resolution {

// A scripted component a resolution pass injects, with its depth: the number
// of scene-object levels below the pass root.
struct AffectedComponent {
    Engine::ScriptedComponent* component = nullptr;
    int depth = 0;

    bool operator==(const AffectedComponent&) const = default;
};

}  // namespace Kestrow::DIFramework::Resolution
