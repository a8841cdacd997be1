/*
 * Loads content files on demand and keeps one record per normalized path, so that repeated
 * requests share one asset. Public loads check the path, go through Load and throw
 * ContentLoadError; files that refer to others use LoadDependency, which reports into the
 * referring file's errors instead. Load moves a record from Unread through Loading to Loaded or
 * Failed, and meeting a Loading record again reveals a reference cycle. Template references are
 * checked from summaries without building the template. Open must run before anything else, since
 * it sets the root that paths are resolved against.
 */
#include "Engine/Content/ContentDatabase.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/AssetReader.h"
#include "Engine/Content/FileErrors.h"
#include "Engine/Content/JsonSupport.h"
#include "Engine/Content/ObjectTreeReader.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

constexpr ContentKind kKinds[] = {ContentKind::Asset, ContentKind::Template, ContentKind::Scene};

}  // namespace

ContentDatabase& ContentDatabase::Open(Runtime& runtime, const std::filesystem::path& root) {
    ContentDatabase& database = runtime.GetSubsystem<ContentDatabase>();
    // The comparison is on the text of the absolute path, with "." and ".." folded, so opening the
    // same folder again is accepted while another folder is refused.
    const std::filesystem::path canonical = std::filesystem::absolute(root).lexically_normal();
    if (!database.root_.empty() && database.root_ != canonical) {
        throw std::logic_error("the content database is already open on " + database.root_.string());
    }
    database.root_ = canonical;
    // The runtime keeps a reference to its own subsystem, through which it loads templates by path
    // later.
    runtime.SetTemplateLoader([&database](const std::string& path) -> ObjectTemplate& {
        return database.LoadTemplate(path);
    });
    return database;
}

ContentDatabase& ContentDatabase::OfCurrent() {
    ContentDatabase* database = Current().FindSubsystem<ContentDatabase>();
    // Open stores an absolute path, so an empty root means that it has not run.
    if (database == nullptr || database->root_.empty()) {
        throw std::logic_error("no content database is open in the current runtime");
    }
    return *database;
}

Asset& ContentDatabase::LoadAsset(std::string_view path) { return LoadPublic(path, ContentKind::Asset); }

ObjectTemplate& ContentDatabase::LoadTemplate(std::string_view path) {
    // The cast relies on CheckPath having matched the suffix to the kind, and on Build making an
    // ObjectTemplate for each kind but Asset.
    return static_cast<ObjectTemplate&>(LoadPublic(path, ContentKind::Template));
}

ObjectTemplate& ContentDatabase::LoadScene(std::string_view path) {
    return static_cast<ObjectTemplate&>(LoadPublic(path, ContentKind::Scene));
}

// Failures throw here, unlike in LoadDependency. A failed record throws its stored errors again
// without another reading.
Asset& ContentDatabase::LoadPublic(std::string_view path, ContentKind kind) {
    FileErrors errors{std::string(path)};
    const std::optional<std::string> checked = CheckPath(path, kind, errors, "");
    if (!checked) throw ContentLoadError(errors.All());
    Record& record = Load(*checked, kind);
    if (record.state == State::Failed) throw ContentLoadError(record.allErrors);
    // Happens when code that runs during a load, such as an OnValidate, asks for a file that is
    // still being read.
    if (record.state == State::Loading) {
        throw ContentLoadError({ContentError{*checked, "", "is asked for while it is being read (" +
                                                               CycleThrough(*checked) + ")"}});
    }
    return *record.asset;
}

// Loads content from memory as if it were a file at `path`; the suffix of the path decides the
// kind. Later requests for that path find the record, so no file needs to exist.
Asset& ContentDatabase::LoadText(std::string_view path, std::string_view text) {
    std::string normalized;
    try {
        normalized = NormalizeContentPath(path);
    } catch (const std::invalid_argument& error) {
        throw ContentLoadError({ContentError{std::string(path), "", error.what()}});
    }
    const ContentKind* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                           [&](ContentKind candidate) { return HasContentKind(normalized, candidate); });
    if (kind == std::end(kKinds)) {
        throw ContentLoadError(
            {ContentError{normalized, "", "is not a content file (*.asset.json, *.template.json, *.scene.json)"}});
    }
    // Any record blocks the path, a failed one included, so a text cannot replace what others may
    // already have been given.
    if (records_.contains(normalized)) throw std::logic_error(normalized + " was read before");
    // Must be set before Load, because Build prefers it to the disk. It stays in the record and
    // serves again if the asset is destroyed and read anew.
    records_[normalized].text = std::string(text);
    Record& record = Load(normalized, *kind);
    if (record.state != State::Loaded) throw ContentLoadError(record.allErrors);
    return *record.asset;
}

// Returns the record in whatever state it ended, and callers must look at that state. Building can
// call Load again for other paths and add records while `record` is held, so records_ must keep
// references to its elements valid when it grows.
ContentDatabase::Record& ContentDatabase::Load(const std::string& path, ContentKind kind) {
    Record& record = records_[path];
    // A loaded asset that was destroyed since is read again.
    if (record.state == State::Loaded && !record.asset) record.state = State::Unread;
    // Covers three cases: Loaded is shared, Failed is not tried again, and Loading tells the
    // caller about a cycle.
    if (record.state != State::Unread) return record;
    // A file that is read again keeps its first place, so Problems lists its errors once.
    if (std::find(readingOrder_.begin(), readingOrder_.end(), path) == readingOrder_.end()) {
        readingOrder_.push_back(path);
    }
    record.state = State::Loading;
    record.errors.clear();
    record.allErrors.clear();
    // The stack of files being read, outermost first, from which CycleThrough takes its chain.
    // Exceptions from Build are caught below so that the matching pop still runs.
    loading_.push_back(path);
    FileErrors errors(path);
    std::vector<TemplateReference> templateReferences;
    std::unique_ptr<Asset> built;
    try {
        built = Build(path, kind, record, errors, templateReferences);
    } catch (const std::exception& error) {
        built.reset();
        errors.Add("", std::string("could not be read: ") + error.what());
    }
    loading_.pop_back();
    // Kept for a refused file too, so that CheckContent can follow its references and find more
    // problems.
    templateReferences_.insert(templateReferences_.end(), templateReferences.begin(), templateReferences.end());
    if (!errors.empty() || built == nullptr) {
        // A Failed record has at least one error, so the exception made from it is never without a
        // reason.
        if (errors.empty()) errors.Add("", "could not be read");
        record.state = State::Failed;
        // Only the file's own errors are kept for Problems, where causes appear under their own
        // files. The full list, causes included, goes to whoever asked for this file.
        record.errors = errors.own();
        record.allErrors = errors.All();
        return record;
    }
    // The runtime takes ownership and the record only refers to the asset, which is why the start
    // of Load checks whether it still exists.
    record.asset.Reset(&runtime_.AdoptAsset(std::move(built)));
    record.state = State::Loaded;
    return record;
}

// A null result comes with an error. A non-null one may have errors as well, since both readers
// carry on after a problem, and Load then discards it.
std::unique_ptr<Asset> ContentDatabase::Build(const std::string& path, ContentKind kind, Record& record,
                                              FileErrors& errors, std::vector<TemplateReference>& templateReferences) {
    std::string read;
    if (!record.text && !ReadTextFile(root_ / path, read)) {
        errors.Add("", "the file cannot be read");
        return nullptr;
    }
    const std::optional<nlohmann::json> document = ParseJson(record.text ? *record.text : read, errors);
    if (!document) return nullptr;
    if (kind == ContentKind::Asset) return ReadAsset(*document, path, *this, errors, templateReferences);
    auto tree = std::make_unique<ObjectTemplate>();
    tree->SetName(ContentStem(path));
    tree->SetPath(path);
    ObjectTreeReader(*this, errors, *tree, kind == ContentKind::Scene, templateReferences).Read(*document);
    return tree;
}

// Records count as existing because LoadText content may have no file. The error code overload
// makes an inaccessible path count as missing instead of throwing.
bool ContentDatabase::Exists(const std::string& path) const {
    if (records_.contains(path)) return true;
    std::error_code ignored;
    return std::filesystem::is_regular_file(root_ / path, ignored);
}

// Returns the normalized path, which is the key of records_, so different spellings of a path
// share one asset. `pointer` is the place in the referring file to blame, empty for a direct
// request. The kind is tested before existence, so a wrong suffix is reported even when there is
// no such file.
std::optional<std::string> ContentDatabase::CheckPath(std::string_view path, ContentKind kind, FileErrors& errors,
                                                      const std::string& pointer) const {
    std::string normalized;
    try {
        normalized = NormalizeContentPath(path);
    } catch (const std::invalid_argument& error) {
        errors.Add(pointer, error.what());
        return std::nullopt;
    }
    if (!HasContentKind(normalized, kind)) {
        errors.Add(pointer, Quoted(normalized) + " is not " + (kind == ContentKind::Asset ? "an " : "a ") +
                                std::string(ContentKindName(kind)) + " file (*" + std::string(ContentSuffix(kind)) +
                                ")");
        return std::nullopt;
    }
    if (!Exists(normalized)) {
        errors.Add(pointer, "no such file: " + normalized);
        return std::nullopt;
    }
    return normalized;
}

// With a, b and c being read and b asked for again, this gives "b -> c -> b"; a led there but is
// not part of the cycle.
std::string ContentDatabase::CycleThrough(const std::string& path) const {
    auto first = std::find(loading_.begin(), loading_.end(), path);
    std::string chain;
    for (auto at = first; at != loading_.end(); ++at) chain += *at + " -> ";
    return "reference cycle: " + chain + path;
}

// For a reference found while another file is read. Null means that an error was added at
// `pointer`, so the outer file fails as well and the failure travels up to the first request.
Asset* ContentDatabase::LoadDependency(std::string_view path, ContentKind kind, FileErrors& errors,
                                       const std::string& pointer) {
    const std::optional<std::string> checked = CheckPath(path, kind, errors, pointer);
    if (!checked) return nullptr;
    Record& record = Load(*checked, kind);
    switch (record.state) {
        case State::Loading: errors.Add(pointer, CycleThrough(*checked)); return nullptr;
        case State::Failed:
            errors.Add(pointer, *checked + " is refused because of its errors");
            // Passes the underlying errors along, so the outermost exception shows the root cause
            // and not just a chain of refusals.
            errors.AddCauses(record.allErrors);
            return nullptr;
        case State::Loaded: return record.asset.get();
        // Load never returns a record in this state; the case completes the switch.
        case State::Unread: break;
    }
    return nullptr;
}

// Checks a template reference without loading its target, so templates may refer to each other or
// to themselves without forming a loading cycle. Only a definite No is an error; Unknown passes,
// as the target's own problems show when it is read.
std::optional<std::string> ContentDatabase::CheckTemplateTarget(std::string_view path, const Type& required,
                                                                FileErrors& errors, const std::string& pointer) {
    std::optional<std::string> checked = CheckPath(path, ContentKind::Template, errors, pointer);
    if (!checked) return std::nullopt;
    std::vector<std::string> visited{*checked};
    if (RootCarries(*checked, required, visited) == Carries::No) {
        errors.Add(pointer, "the root of " + *checked + " carries no " + required.FullName());
        return std::nullopt;
    }
    return checked;
}

// Uses the built template when there is one and otherwise the summary of its text. Unknown means
// that the answer cannot be determined here, not that the component is absent.
ContentDatabase::Carries ContentDatabase::RootCarries(const std::string& path, const Type& required,
                                                      std::vector<std::string>& visited) {
    // Only template files are asked about; a nested "template" naming any
    // other kind of file is reported when the template itself is read.
    if (!HasContentKind(path, ContentKind::Template)) return Carries::Unknown;
    auto found = records_.find(path);
    if (found != records_.end() && found->second.state == State::Loaded && found->second.asset) {
        const auto* built = dynamic_cast<const ObjectTemplate*>(found->second.asset.get());
        if (built == nullptr) return Carries::Unknown;
        // A tree without exactly one root has no single root to ask, so it counts as No.
        return built->roots().size() == 1 && built->root().GetComponent(required) ? Carries::Yes : Carries::No;
    }
    const TemplateRootSummary* summary = Summary(path);
    if (summary == nullptr) return Carries::Unknown;
    for (const std::string& name : summary->componentTypes) {
        const Type* type = Type::TryFind(name);
        // An unknown type name is skipped here; a later name or the nested template can still
        // satisfy the request.
        if (type != nullptr && type->IsAssignableTo(required)) return Carries::Yes;
    }
    // A root made from another template also has that template's components, so the search goes on
    // there.
    if (summary->nestedTemplate.empty()) return Carries::No;
    std::string nested;
    try {
        nested = NormalizeContentPath(summary->nestedTemplate);
    } catch (const std::invalid_argument&) {
        return Carries::Unknown;
    }
    // Without the visited list, A nesting B nesting A would recurse forever; here the second A
    // gives Unknown.
    if (std::find(visited.begin(), visited.end(), nested) != visited.end() || !Exists(nested)) return Carries::Unknown;
    visited.push_back(nested);
    return RootCarries(nested, required, visited);
}

// Summaries are cached, failed ones too, so many references to one template parse its text once.
// The text given to LoadText takes precedence over the disk. Null means that no summary could be
// made.
const TemplateRootSummary* ContentDatabase::Summary(const std::string& path) {
    auto cached = summaries_.find(path);
    if (cached == summaries_.end()) {
        std::string text;
        auto record = records_.find(path);
        if (record != records_.end() && record->second.text) {
            text = *record->second.text;
        } else if (!ReadTextFile(root_ / path, text)) {
            text.clear();
        }
        cached = summaries_.emplace(path, SummarizeTemplateRoot(text)).first;
    }
    return cached->second ? &*cached->second : nullptr;
}

ProjectFile ContentDatabase::LoadProject() {
    ProjectFile project = ReadProjectFile(root_);
    ApplyProjectFile(project, runtime_);
    SetScenes(project.scenes);
    return project;
}

// Registers each scene under its file stem with a loader, so no scene is read until it is asked
// for. The loaders hold `this`, so the database must outlive their use by the scene manager.
void ContentDatabase::SetScenes(const std::vector<std::string>& paths) {
    std::vector<SceneEntry> scenes;
    scenes.reserve(paths.size());
    for (const std::string& path : paths) {
        scenes.push_back(SceneEntry{ContentStem(path), [this, path]() -> const ObjectTemplate& {
                                        return LoadScene(path);
                                    }});
    }
    runtime_.sceneManager().SetScenes(std::move(scenes));
}

// Loads every asset file below "resources" and returns those assignable to `type`. The type is
// known only after reading, so assets of other types are loaded as well.
std::vector<Asset*> ContentDatabase::LoadResources(const Type& type) {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path folder = root_ / "resources";
    if (std::filesystem::is_directory(folder, error)) {
        // Stepping with an error code ends the walk on a failure, where a range-based loop would
        // throw.
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            // Relative to the root and with forward slashes, such as
            // "resources/ui/click.asset.json", the form that content paths have on each platform.
            const std::string path = entry->path().lexically_relative(root_).generic_string();
            if (entry->is_regular_file(error) && HasContentKind(path, ContentKind::Asset)) paths.push_back(path);
        }
    }
    // Directory order is unspecified; sorting makes the load order, the result and the order of
    // Problems repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<Asset*> found;
    for (const std::string& path : paths) {
        try {
            Asset& asset = LoadAsset(path);
            if (asset.GetType().IsAssignableTo(type)) found.push_back(&asset);
        } catch (const ContentLoadError& refused) {
            // One refused file does not keep the rest from loading; it is logged and left out.
            Log::Error(std::string("a resource is refused:\n") + refused.what());
        }
    }
    return found;
}

// Errors come in the order in which files were first asked for, so a file precedes the
// dependencies it pulled in. Load creates the record before it lists the path, so the lookup finds
// each one.
std::vector<ContentError> ContentDatabase::Problems() const {
    std::vector<ContentError> problems;
    for (const std::string& path : readingOrder_) {
        const Record& record = records_.at(path);
        problems.insert(problems.end(), record.errors.begin(), record.errors.end());
    }
    return problems;
}

}  // namespace Engine
