/*
 * Reads project.json from the content folder into a ProjectFile and, as a separate step, copies
 * that into a Runtime. A reader class takes the document section by section; a key that is absent
 * leaves the value the ProjectFile began with, and a bad one is reported while reading goes on.
 * Reading changes neither the runtime nor the registered types, so a caller can look at the errors
 * before applying anything. Errors are either collected for the caller or thrown together,
 * depending on the overload.
 */
#include "Engine/Content/ProjectFile.h"

#include <algorithm>

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentPath.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/JsonSupport.h"
#include "Engine/Content/ValueReader.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/FieldTypeOf.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

using nlohmann::json;

namespace {

constexpr const char* kProjectFile = "project.json";

// Keeps the root path by reference, so it must not outlive that path; ReadProjectFile uses it as a
// temporary for a single Read. The reference scope is empty because there is no object tree here
// for a value to refer to.
class ProjectReader {
public:
    ProjectReader(const std::filesystem::path& root, FileErrors& errors)
        : root_(root), errors_(errors), values_(errors, ReferenceScope{}) {}

    void Read(const json& document, ProjectFile& project) {
        if (!ExpectObject(document, "", errors_)) return;
        CheckKeys(document, {"scenes", "physics", "tags", "layers", "executionOrder", "launch"}, "", errors_);
        if (const json* scenes = Member(document, "scenes")) ReadScenes(*scenes, project.scenes);
        if (const json* physics = Member(document, "physics")) ReadPhysics(*physics, project.settings);
        if (const json* tags = Member(document, "tags")) ReadTags(*tags, project.settings.tags);
        if (const json* layers = Member(document, "layers")) ReadLayers(*layers, project.settings.layers);
        if (const json* order = Member(document, "executionOrder")) ReadExecutionOrder(*order, project.executionOrder);
        if (const json* launch = Member(document, "launch")) ReadLaunch(*launch, project.launch);
    }

private:
    // The type of `out` decides which JSON is accepted, through its reflected field type.
    template <class V>
    bool ReadValue(const json& value, V& out, const std::string& pointer) {
        return values_.Read(value, FieldTypeOf<V>(), &out, pointer);
    }

    // Reads into a local first, so a refused value leaves the setting as it was. The result tells
    // ReadPhysics whether the new value was stored and can be compared.
    bool ReadPositive(const json& value, float& out, const std::string& pointer) {
        float read = 0;
        if (!ReadValue(value, read, pointer)) return false;
        // Written as a negated comparison so that NaN is refused too; `read <= 0` would be false
        // for it and let it through.
        if (!(read > 0)) {
            errors_.Add(pointer, "must be greater than 0");
            return false;
        }
        out = read;
        return true;
    }

    bool ReadPositive(const json& value, int& out, const std::string& pointer) {
        int read = 0;
        if (!ReadValue(value, read, pointer)) return false;
        if (read <= 0) {
            errors_.Add(pointer, "must be greater than 0");
            return false;
        }
        out = read;
        return true;
    }

    void ReadWindowSide(const json& value, int& out, const std::string& pointer) {
        int read = 0;
        if (!ReadValue(value, read, pointer)) return;
        // Both limits are themselves valid sides.
        if (read < 1 || read > LaunchSettings::kLargestWindowSide) {
            errors_.Add(pointer, "a window side is from 1 to " + std::to_string(LaunchSettings::kLargestWindowSide) +
                                     " pixels, not " + std::to_string(read));
            return;
        }
        out = read;
    }

    // Only entries that pass every test are stored, in normalized form and in file order. After a
    // rejected entry, positions in `paths` no longer match those in the file, which is why
    // messages use the file's index.
    void ReadScenes(const json& scenes, std::vector<std::string>& paths) {
        if (!scenes.is_array()) {
            errors_.Add("/scenes", "expected an array of scene paths, not " + DescribeJson(scenes));
            return;
        }
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const std::string at = PointerTo("/scenes", i);
            if (!scenes[i].is_string()) {
                errors_.Add(at, "expected a scene path, not " + DescribeJson(scenes[i]));
                continue;
            }
            std::string path;
            try {
                path = NormalizeContentPath(scenes[i].get<std::string>());
            } catch (const std::invalid_argument& error) {
                errors_.Add(at, error.what());
                continue;
            }
            // With an error_code, is_regular_file returns false instead of throwing when the file
            // cannot be examined, so that case gets the same message as a missing file.
            std::error_code ignored;
            if (!HasContentKind(path, ContentKind::Scene)) {
                errors_.Add(at, "\"" + path + "\" is not a scene file (*.scene.json)");
            } else if (!std::filesystem::is_regular_file(root_ / path, ignored)) {
                errors_.Add(at, "no such file: " + path);
            } else {
                paths.push_back(path);
            }
        }
    }

    void ReadPhysics(const json& physics, ProjectSettings& settings) {
        if (!ExpectObject(physics, "/physics", errors_)) return;
        CheckKeys(physics, {"gravity", "fixedDeltaTime", "maximumDeltaTime"}, "/physics", errors_);
        if (const json* gravity = Member(physics, "gravity")) ReadValue(*gravity, settings.gravity, "/physics/gravity");
        if (const json* step = Member(physics, "fixedDeltaTime")) {
            ReadPositive(*step, settings.fixedDeltaTime, "/physics/fixedDeltaTime");
        }
        if (const json* maximum = Member(physics, "maximumDeltaTime")) {
            // The step is read first because the maximum is measured against it: with a step of
            // 0.02 a maximum of 0.01 is an error, while an equal 0.02 passes.
            if (ReadPositive(*maximum, settings.maximumDeltaTime, "/physics/maximumDeltaTime") &&
                settings.maximumDeltaTime < settings.fixedDeltaTime) {
                errors_.Add("/physics/maximumDeltaTime", "must not be smaller than fixedDeltaTime");
            }
        }
    }

    // Adds to the tags already in `list` instead of replacing them. A name that is already there
    // is skipped without a message, so ["Pin", "Pin"] adds at most one tag.
    void ReadTags(const json& tags, std::vector<std::string>& list) {
        std::vector<std::string> read;
        if (!ReadValue(tags, read, "/tags")) return;
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (read[i].empty()) {
                errors_.Add(PointerTo("/tags", i), "a tag needs a name");
            } else if (std::find(list.begin(), list.end(), read[i]) == list.end()) {
                list.push_back(read[i]);
            }
        }
    }

    // The two forms treat existing names differently. An array replaces the whole table: entry i
    // names layer i and the layers past its end become unnamed. An object sets only the indexes it
    // mentions. An array that is refused leaves the table as it was.
    void ReadLayers(const json& layers, std::array<std::string, 32>& names) {
        if (layers.is_array()) {
            std::vector<std::string> read;
            if (!ReadValue(layers, read, "/layers")) return;
            if (read.size() > names.size()) {
                errors_.Add("/layers", "there are 32 layers, not " + std::to_string(read.size()));
                return;
            }
            names = {};
            std::copy(read.begin(), read.end(), names.begin());
        } else if (layers.is_object()) {
            for (auto member = layers.begin(); member != layers.end(); ++member) {
                const std::string at = PointerTo("/layers", member.key());
                int index = 0;
                if (!ReadValue(*member, index, at)) continue;
                if (index < 0 || index > 31 || member.key().empty()) {
                    errors_.Add(at, "a layer is a name at an index from 0 to 31");
                    continue;
                }
                names[static_cast<std::size_t>(index)] = member.key();
            }
        } else {
            errors_.Add("/layers", "expected {\"name\": index, ...} or an array of names, not " + DescribeJson(layers));
            return;
        }
        // Checks the finished table, so a name from the object form is also compared with names
        // that were there before. Unnamed layers may repeat and are skipped. Each name is searched
        // for only among the entries before it, so one at 3 and 7 is reported once, at 7.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].empty()) continue;
            if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
                names.begin() + static_cast<std::ptrdiff_t>(i)) {
                errors_.Add("/layers", "layer \"" + names[i] + "\" is named twice");
            }
        }
    }

    // Keys are component type names and values their order. The result only pairs type and number;
    // the types themselves change in ApplyProjectFile.
    void ReadExecutionOrder(const json& orders, std::vector<ExecutionOrderEntry>& entries) {
        if (!ExpectObject(orders, "/executionOrder", errors_)) return;
        for (auto member = orders.begin(); member != orders.end(); ++member) {
            const std::string at = PointerTo("/executionOrder", member.key());
            const Type* type = Type::TryFind(member.key());
            int order = 0;
            if (type == nullptr) {
                errors_.Add(at, "unknown type \"" + member.key() + "\"");
            } else if (!type->IsComponent()) {
                errors_.Add(at, member.key() + " is not a component type");
            } else if (ReadValue(*member, order, at)) {
                entries.push_back({type, order});
            }
        }
    }

    void ReadLaunch(const json& launch, LaunchSettings& settings) {
        if (!ExpectObject(launch, "/launch", errors_)) return;
        CheckKeys(launch, {"window", "frameRate", "demoSeconds", "demoLevels"}, "/launch", errors_);
        if (const json* window = Member(launch, "window")) {
            if (!window->is_array() || window->size() != 2) {
                errors_.Add("/launch/window", "expected [width, height]");
            } else {
                // The sides are read separately, so a height of 0 is reported while a valid width
                // is still stored.
                ReadWindowSide((*window)[0], settings.windowWidth, "/launch/window/0");
                ReadWindowSide((*window)[1], settings.windowHeight, "/launch/window/1");
            }
        }
        if (const json* rate = Member(launch, "frameRate")) ReadPositive(*rate, settings.frameRate, "/launch/frameRate");
        if (const json* seconds = Member(launch, "demoSeconds")) {
            ReadPositive(*seconds, settings.demoSeconds, "/launch/demoSeconds");
        }
        if (const json* levels = Member(launch, "demoLevels")) {
            ReadPositive(*levels, settings.demoLevels, "/launch/demoLevels");
        }
    }

    const std::filesystem::path& root_;
    FileErrors& errors_;
    ValueReader values_;
};

}  // namespace

// Returns a project in every case. Without a readable file or valid JSON it is a default one;
// otherwise it holds the values that passed. Only `errors` tells whether the result is complete.
ProjectFile ReadProjectFile(const std::filesystem::path& contentRoot, FileErrors& errors) {
    ProjectFile project;
    std::string text;
    if (!ReadTextFile(contentRoot / kProjectFile, text)) {
        errors.Add("", "there is no project.json in the content folder " + contentRoot.string());
        return project;
    }
    const std::optional<json> document = ParseJson(text, errors);
    if (document) ProjectReader(contentRoot, errors).Read(*document, project);
    return project;
}

// For callers that want all or nothing: any error throws, with the whole list in one exception.
ProjectFile ReadProjectFile(const std::filesystem::path& contentRoot) {
    FileErrors errors(kProjectFile);
    ProjectFile project = ReadProjectFile(contentRoot, errors);
    if (!errors.empty()) throw ContentLoadError(errors.All());
    return project;
}

// An empty scene list is not an error while reading, so a caller that needs a first scene has to
// ask here. The list is also empty when each listed scene was rejected.
std::optional<ContentError> MissingScenes(const ProjectFile& project) {
    if (!project.scenes.empty()) return std::nullopt;
    return ContentError{kProjectFile, "/scenes", "lists no scene to start the game with"};
}

// The two time steps are kept both in the project settings and in the clock, so both are written
// to keep them equal. Execution orders are set on the types, and a type without an entry keeps the
// order it has, including one set by an earlier call.
void ApplyProjectFile(const ProjectFile& project, Runtime& runtime) {
    runtime.project() = project.settings;
    runtime.clock().fixedDeltaTime = project.settings.fixedDeltaTime;
    runtime.clock().maximumDeltaTime = project.settings.maximumDeltaTime;
    // Types are shared by the whole program; their registrations are const
    // only to keep code from changing them by accident.
    for (const ExecutionOrderEntry& entry : project.executionOrder) {
        const_cast<Type*>(entry.type)->SetExecutionOrder(entry.order);
    }
}

}  // namespace Engine
