#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// One problem in a content file: the file (relative to the content root), the
// JSON pointer of the offending value ("" for the whole document) and what is
// wrong with it.
struct ContentError {
    std::string file;
    std::string pointer;
    std::string message;

    // "levels/Level03.template.json: /children/2/name: expected a string".
    std::string ToString() const;
    friend bool operator==(const ContentError&, const ContentError&) = default;
};

// Thrown when a content file is refused; carries every problem found in it
// (and in the files it needed that failed), one per line in what().
class ContentLoadError : public std::runtime_error {
public:
    explicit ContentLoadError(std::vector<ContentError> errors);
    const std::vector<ContentError>& errors() const { return errors_; }

private:
    std::vector<ContentError> errors_;
};

}  // namespace Engine
