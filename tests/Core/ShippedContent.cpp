/*
 * Opens the content folder below ELASTICA_SOURCE_DIR, then loads its project before handing the
 * database to the caller.
 */
#include "Core/ShippedContent.h"

#include <filesystem>

#include "Engine/Content/ContentDatabase.h"

Engine::ContentDatabase& OpenShippedContent(Engine::Runtime& runtime) {
    Engine::ContentDatabase& content =
        Engine::ContentDatabase::Open(runtime, std::filesystem::path(ELASTICA_SOURCE_DIR) / "content");
    content.LoadProject();
    return content;
}
