// libFuzzer target over the content loader: every input is one content file
// (see FeedContent), read next to the shipped content. Built and run by
// `make fuzz`; inputs worth keeping go to tests/Engine/Content/fuzz-corpus/,
// which an ordinary test replays.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "Support/ContentFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path content = std::filesystem::path(ELASTICA_SOURCE_DIR) / "content";
    FeedContent({data, size}, content);
    return 0;
}
