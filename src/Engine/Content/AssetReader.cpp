/*
 * Turns a parsed asset document into an object of the type it names. ReadAssetType settles the
 * type, then ReadAsset creates the instance, sets name and path, reads the fields and finally
 * validates. Problems are gathered in `errors` rather than thrown, so one reading can report
 * several of them.
 */
#include "Engine/Content/AssetReader.h"

#include "Engine/Content/ContentPath.h"
#include "Engine/Content/FieldChecks.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/JsonSupport.h"
#include "Engine/Content/ValueReader.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

// Returns null exactly when it has added an error. The tests run from general to specific so that
// only the first fitting problem is reported.
const Type* ReadAssetType(const nlohmann::json& document, FileErrors& errors) {
    const nlohmann::json* name = Member(document, "type");
    if (name == nullptr) {
        errors.Add("", "an asset file needs a \"type\"");
        return nullptr;
    }
    if (!name->is_string()) {
        errors.Add("/type", "expected a type name, not " + DescribeJson(*name));
        return nullptr;
    }
    const std::string& fullName = name->get_ref<const std::string&>();
    const Type* type = Type::TryFind(fullName);
    std::string problem;
    if (type == nullptr) {
        problem = "unknown type \"" + fullName + "\"";
    } else if (type->IsAssignableTo(TypeOf<ObjectTemplate>())) {
        problem = "templates are written as *.template.json files, not as assets";
    } else if (!type->IsAssignableTo(TypeOf<Asset>())) {
        problem = fullName + " is not an asset type";
    } else if (!type->CanCreateInstance()) {
        problem = fullName + " cannot be created (abstract, or without a default constructor)";
    }
    if (problem.empty()) return type;
    errors.Add("/type", problem);
    return nullptr;
}

}  // namespace

std::unique_ptr<Asset> ReadAsset(const nlohmann::json& document, const std::string& path, ContentDatabase& database,
                                 FileErrors& errors, std::vector<TemplateReference>& templateReferences) {
    if (!ExpectObject(document, "", errors)) return nullptr;
    // Unexpected keys are reported, yet reading goes on to find further problems.
    CheckKeys(document, {"type", "name", "fields"}, "", errors);
    const Type* type = ReadAssetType(document, errors);
    if (type == nullptr) return nullptr;
    // Owned from here on, so an exception while reading the fields frees it.
    std::unique_ptr<Asset> asset(static_cast<Asset*>(TypeOf<Asset>().Cast(type->CreateInstance())));
    // The default goes in first, so it also remains when "name" is not a string.
    asset->SetName(ContentStem(path));
    if (const nlohmann::json* name = Member(document, "name")) {
        if (name->is_string()) {
            asset->SetName(name->get<std::string>());
        } else {
            errors.Add("/name", "expected a string, not " + DescribeJson(*name));
        }
    }
    asset->SetPath(path);
    if (const nlohmann::json* fields = Member(document, "fields")) {
        ValueReader values(errors, ReferenceScope{&database, nullptr, &templateReferences});
        values.ReadFields(*fields, *asset, "/fields");
    }
    // OnValidate sees only values that were read and checked without error. An asset is returned
    // even when there are errors, so a non-null result does not mean success.
    if (!errors.empty() || !RunFieldChecks(*asset, "/fields", errors)) return asset;
    try {
        asset->OnValidate();
    } catch (const std::exception& error) {
        // The error carries an empty pointer because the refusal concerns the object as a whole,
        // not one field.
        errors.Add("", type->FullName() + " refused its values: " + error.what());
    }
    return asset;
}

}  // namespace Engine
