#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class Asset;
class ContentDatabase;
class FileErrors;
struct TemplateReference;

// Builds the asset of an asset file: {"type": "Full.Type.Name", "name":
// optional (default: the file name), "fields": {...}}. The asset is made by
// its type's factory, gets its fields, name and path, and OnValidate runs
// when every field was read. Problems go to `errors`; the caller discards
// the asset when there are any.
std::unique_ptr<Asset> ReadAsset(const nlohmann::json& document, const std::string& path, ContentDatabase& database,
                                 FileErrors& errors, std::vector<TemplateReference>& templateReferences);

}  // namespace Engine
