/*
 * Builds JSON pointers and gathers a file's problems, keeping its own apart from those of files it
 * needed, so that empty() depends on its own alone.
 */
#include "Engine/Content/FileErrors.h"

#include <algorithm>

namespace Engine {

std::string PointerTo(const std::string& parent, std::string_view key) {
    std::string pointer = parent + '/';
    // Escaped in a single pass, so the '~' of an escape is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    for (char c : key) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
    return pointer;
}

std::string PointerTo(const std::string& parent, std::size_t index) { return parent + '/' + std::to_string(index); }

void FileErrors::Add(std::string pointer, std::string message) {
    own_.push_back(ContentError{file_, std::move(pointer), std::move(message)});
}

void FileErrors::AddCauses(const std::vector<ContentError>& causes) {
    for (const ContentError& cause : causes) {
        // Two references to the same refused file would otherwise list its problems twice.
        if (std::find(causes_.begin(), causes_.end(), cause) == causes_.end()) causes_.push_back(cause);
    }
}

std::vector<ContentError> FileErrors::All() const {
    std::vector<ContentError> all = own_;
    for (const ContentError& cause : causes_) {
        if (std::find(all.begin(), all.end(), cause) == all.end()) all.push_back(cause);
    }
    return all;
}

}  // namespace Engine
