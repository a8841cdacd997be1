#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/ContentError.h"

namespace Engine {

// The JSON pointer of a member or an element below `parent`.
std::string PointerTo(const std::string& parent, std::string_view key);
std::string PointerTo(const std::string& parent, std::size_t index);

// Collects the problems of one content file while it is read, so that all of
// them are reported, not just the first; plus the problems of files it needed
// that failed (its causes).
class FileErrors {
public:
    explicit FileErrors(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void Add(std::string pointer, std::string message);
    void AddCauses(const std::vector<ContentError>& causes);

    bool empty() const { return own_.empty(); }
    const std::vector<ContentError>& own() const { return own_; }
    // Own problems first, then the causes, each once.
    std::vector<ContentError> All() const;

private:
    std::string file_;
    std::vector<ContentError> own_;
    std::vector<ContentError> causes_;
};

}  // namespace Engine
