#pragma once

namespace Engine {
class ContentDatabase;
class Runtime;
}  // namespace Engine

// Opens the repository's content for `runtime` with its project settings
// (tags, layers, physics) applied, as the game starts.
Engine::ContentDatabase& OpenShippedContent(Engine::Runtime& runtime);
