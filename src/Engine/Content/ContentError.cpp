/*
 * Turns content problems into text, one line per problem, and fixes the exception's what() when it
 * is constructed.
 */
#include "Engine/Content/ContentError.h"

namespace Engine {

namespace {

std::string JoinLines(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& error : errors) {
        if (!text.empty()) text += '\n';
        text += error.ToString();
    }
    return text;
}

}  // namespace

std::string ContentError::ToString() const {
    if (pointer.empty()) return file + ": " + message;
    return file + ": " + pointer + ": " + message;
}

// The base class is initialised before errors_, so JoinLines reads the list before it is moved
// from.
ContentLoadError::ContentLoadError(std::vector<ContentError> errors)
    : std::runtime_error(JoinLines(errors)), errors_(std::move(errors)) {}

}  // namespace Engine
