#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// Where the game keeps what it writes (stored settings, device id, analytics queue).
class DataDirectory {
public:
    DataDirectory() = delete;

    // The data directory: the --data-dir value when given, else $ELASTICA_DATA_DIR, else
    // $XDG_DATA_HOME/elastica, else $HOME/.local/share/elastica. Empty variables count as unset and
    // a relative $XDG_DATA_HOME is ignored. Throws std::runtime_error when none of them applies and
    // std::invalid_argument for an empty --data-dir.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLineDataDir);

    // Creates the directory and its missing parents, each with mode 0700; leaves existing ones as
    // they are. Throws std::runtime_error naming the path and the system's reason when it cannot,
    // also when the path exists but is not a directory.
    static void Ensure(const std::filesystem::path& directory);
};

}  // namespace Engine
