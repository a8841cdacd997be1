/*
 * Brings content paths to one spelling and tells a file's kind from its suffix.
 * NormalizeContentPath works on the text alone and never asks the file system, so a path it
 * returns may still name no existing file. HasContentKind and ContentStem do no cleaning of their
 * own and expect such a result.
 */
#include "Engine/Content/ContentPath.h"

#include <stdexcept>

namespace Engine {

std::string_view ContentSuffix(ContentKind kind) {
    switch (kind) {
        case ContentKind::Asset: return ".asset.json";
        case ContentKind::Template: return ".template.json";
        case ContentKind::Scene: return ".scene.json";
    }
    return {};
}

std::string_view ContentKindName(ContentKind kind) {
    switch (kind) {
        case ContentKind::Asset: return "asset";
        case ContentKind::Template: return "template";
        case ContentKind::Scene: return "scene";
    }
    return {};
}

std::string NormalizeContentPath(std::string_view path) {
    // Built before the loop consumes `path`, so the messages show it as the caller wrote it.
    const std::string quoted = std::string(1, '"').append(path).append(1, '"');
    if (path.empty()) throw std::invalid_argument("an empty path names no content file");
    if (path.front() == '/') throw std::invalid_argument(quoted + " is absolute; content paths are relative to the content folder");
    if (path.find('\\') != std::string_view::npos) throw std::invalid_argument(quoted + " contains '\\'; content paths use '/'");
    // The path is left out here because what() is a C string and would end at the zero byte.
    if (path.find('\0') != std::string_view::npos) throw std::invalid_argument("a content path cannot contain a zero byte");
    std::string normalized;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        // Refused even where the result would stay inside: "a/../b" throws, while "a//./b" becomes
        // "a/b".
        if (segment == "..") throw std::invalid_argument(quoted + " leaves the content folder");
        if (!normalized.empty()) normalized += '/';
        normalized += segment;
    }
    if (normalized.empty()) throw std::invalid_argument(quoted + " names no content file");
    return normalized;
}

bool HasContentKind(std::string_view path, ContentKind kind) {
    const std::string_view suffix = ContentSuffix(kind);
    // A name must precede the suffix: "levels/.scene.json" and a bare ".scene.json" are no scenes.
    return path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix &&
           path[path.size() - suffix.size() - 1] != '/';
}

std::string ContentStem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

}  // namespace Engine
