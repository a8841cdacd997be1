#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentPath.h"
#include "Engine/Content/ProjectFile.h"
#include "Engine/Content/TemplateReference.h"
#include "Engine/Content/TemplateRootSummary.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class FileErrors;
class ObjectTemplate;
class Runtime;

// The content of one runtime, read from a content folder: assets
// (*.asset.json), templates (*.template.json) and scenes (*.scene.json),
// each read once by its path relative to the folder and shared; the runtime
// owns what was loaded. A file with any problem is refused whole: nothing of
// it is kept, and ContentLoadError lists every problem with the file and the
// JSON pointer. The database is the runtime's template loader (TemplateRef).
class ContentDatabase final : public Subsystem {
public:
    explicit ContentDatabase(Runtime& runtime) : runtime_(runtime) {}

    // The database of `runtime` on the content folder `root`, installed as the
    // runtime's template loader. Throws std::logic_error when it is already
    // open on another folder.
    static ContentDatabase& Open(Runtime& runtime, const std::filesystem::path& root);
    // The current runtime's database; throws std::logic_error when none is open.
    static ContentDatabase& OfCurrent();

    const std::filesystem::path& root() const { return root_; }
    Runtime& runtime() const { return runtime_; }

    // Each throws ContentLoadError when the file is refused (the problems of
    // files it needed that were refused are listed after its own).
    Asset& LoadAsset(std::string_view path);
    template <class A>
    A& LoadAsset(std::string_view path) {
        Asset& asset = LoadAsset(path);
        if (auto* typed = static_cast<A*>(TypeOf<A>().Cast(&asset))) return *typed;
        throw ContentLoadError({ContentError{asset.path(), "", TextForm(asset) + " is not a " + TypeOf<A>().FullName()}});
    }
    ObjectTemplate& LoadTemplate(std::string_view path);
    ObjectTemplate& LoadScene(std::string_view path);
    // Content given as text, read as if it were the file at `path` and kept
    // under that path (for tests and tools); the suffix tells its kind.
    // Throws std::logic_error when that path was read before.
    Asset& LoadText(std::string_view path, std::string_view text);

    // Reads project.json, applies it to the runtime and makes its scenes the
    // runtime's scene list. Throws ContentLoadError.
    ProjectFile LoadProject();
    // The runtime's scene list: these scene files, each read when first built.
    void SetScenes(const std::vector<std::string>& paths);

    // Every asset under resources/ whose type is assignable to `type`, in path
    // order. A file that is refused is logged and skipped.
    std::vector<Asset*> LoadResources(const Type& type);

    // The problems of every refused file read so far, in reading order.
    std::vector<ContentError> Problems() const;
    // The TemplateRef values of the files read so far, refused ones included.
    const std::vector<TemplateReference>& TemplateReferences() const { return templateReferences_; }

    // For the readers: the content a file refers to at `pointer`, or nullptr
    // with the problem (bad path, wrong kind, missing file, reference cycle,
    // refused file) reported to `errors`.
    Asset* LoadDependency(std::string_view path, ContentKind kind, FileErrors& errors, const std::string& pointer);
    // For the readers: checks a TemplateRef's path without loading the
    // template: the file must exist and its root carry `required`. Returns the
    // normalised path, or nothing with the problem reported.
    std::optional<std::string> CheckTemplateTarget(std::string_view path, const Type& required, FileErrors& errors,
                                                   const std::string& pointer);

private:
    enum class State { Unread, Loading, Loaded, Failed };
    struct Record {
        State state = State::Unread;
        Ref<Asset> asset;
        std::vector<ContentError> errors;      // the file's own problems
        std::vector<ContentError> allErrors;   // with those of refused files it needed
        std::optional<std::string> text;       // content given by LoadText
    };
    enum class Carries { Yes, No, Unknown };

    Asset& LoadPublic(std::string_view path, ContentKind kind);
    Record& Load(const std::string& path, ContentKind kind);
    std::unique_ptr<Asset> Build(const std::string& path, ContentKind kind, Record& record, FileErrors& errors,
                                 std::vector<TemplateReference>& templateReferences);
    std::optional<std::string> CheckPath(std::string_view path, ContentKind kind, FileErrors& errors,
                                         const std::string& pointer) const;
    bool Exists(const std::string& path) const;
    Carries RootCarries(const std::string& path, const Type& required, std::vector<std::string>& visited);
    const TemplateRootSummary* Summary(const std::string& path);
    std::string CycleThrough(const std::string& path) const;

    Runtime& runtime_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Record> records_;
    std::vector<std::string> readingOrder_;
    std::vector<std::string> loading_;
    std::vector<TemplateReference> templateReferences_;
    std::unordered_map<std::string, std::optional<TemplateRootSummary>> summaries_;
};

}  // namespace Engine
