#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The kinds of content files, told apart by their suffix.
enum class ContentKind { Asset, Template, Scene };

// ".asset.json", ".template.json", ".scene.json".
std::string_view ContentSuffix(ContentKind kind);
// "asset", "template", "scene".
std::string_view ContentKindName(ContentKind kind);

// A path relative to the content root in canonical form ("a/./b" -> "a/b").
// Content never reads outside its folder, so absolute paths, ".." segments,
// backslashes and empty paths are refused with std::invalid_argument saying why.
std::string NormalizeContentPath(std::string_view path);

// Whether a (normalised) path names a file of the kind.
bool HasContentKind(std::string_view path, ContentKind kind);

// The file name up to its first dot: "templates/Ball.template.json" -> "Ball".
std::string ContentStem(std::string_view path);

}  // namespace Engine
