#include "ContentFuzzInput.h"

#include <string>
#include <string_view>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/ScopedLogCapture.h"

bool FeedContent(std::span<const std::uint8_t> input, const std::filesystem::path& contentRoot) {
    if (input.empty()) return false;
    static constexpr std::string_view kPaths[] = {"fuzz/Input.asset.json", "fuzz/Input.template.json",
                                                  "fuzz/Input.scene.json"};
    const std::string_view path = kPaths[input[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1);

    // What the content's components log is not the point here.
    Engine::ScopedLogCapture quiet;
    // Each input starts from no stored settings, so that it plays the same
    // whatever ran before it.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "elastica-content-fuzz";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    Engine::RuntimeOptions options;
    options.dataDirectory = data;
    Engine::Runtime runtime(std::move(options));
    Engine::ContentDatabase& content = Engine::ContentDatabase::Open(runtime, contentRoot);
    content.LoadProject();  // tags, layers and physics, as the game has them
    Engine::Asset* loaded = nullptr;
    try {
        loaded = &content.LoadText(path, text);
    } catch (const Engine::ContentLoadError&) {
        return false;
    }
    if (auto* tree = dynamic_cast<Engine::ObjectTemplate*>(loaded)) {
        Engine::InstantiateAll(*tree);
        runtime.Tick(1.0f / 60.0f);
    }
    return true;
}
