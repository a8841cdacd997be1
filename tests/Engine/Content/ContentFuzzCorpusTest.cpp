// Replays the content fuzz corpus: shipped files and the edge cases and
// crashes the fuzz target found, each read (and built) or refused cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "Support/ContentFuzzInput.h"

namespace {

const std::filesystem::path kSource(ELASTICA_SOURCE_DIR);

TEST(ContentFuzzCorpusTest, EveryInputIsReadOrRefusedCleanly) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "tests/Engine/Content/fuzz-corpus")) {
        inputs.push_back(entry.path());
    }
    ASSERT_FALSE(inputs.empty());
    std::vector<std::string> loaded;
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::string bytes = ContentTests::ReadFile(input);
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (FeedContent(data, kSource / "content")) loaded.push_back(input.filename().string());
    }
    // The shipped files among the inputs load; the broken ones do not.
    for (const char* shipped : {"asset-level-config", "template-ball", "template-level", "scene-game"}) {
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), shipped), loaded.end()) << shipped;
    }
    for (const char* broken : {"asset-level-list-empty", "asset-zero-byte", "template-nests-an-asset",
                               "scene-game-restart-index-past-the-list"}) {
        EXPECT_EQ(std::find(loaded.begin(), loaded.end(), broken), loaded.end()) << broken;
    }
}

}  // namespace
