/*
 * Writes a content folder with a single settings asset to disk and opens it as the runtime's
 * content database.
 */
#include "SettingsContent.h"

#include <filesystem>
#include <fstream>

#include "Engine/Content/ContentDatabase.h"
#include "Support/TempDirectory.h"

namespace DITests {

Engine::ContentDatabase& OpenContentWithSettings(Engine::Runtime& runtime, const std::string& fields) {
    const std::filesystem::path folder = MakeTempDirectory("di-settings");
    std::filesystem::create_directories(folder / "resources");
    // The stream is a temporary, so the file is flushed and closed at this statement's end, before
    // Open runs.
    std::ofstream(folder / "resources" / "DiSettings.asset.json")
        << R"({"type": "Kestrow.DIFramework.DiSettings", "fields": {)" << fields << "}}";
    return Engine::ContentDatabase::Open(runtime, folder);
}

}  // namespace DITests
