/*
 * Drives one engine through its frames and its teardown. Constructing an engine puts it in front
 * of the one that was current, which it remembers in order to restore it later. Tick computes the
 * frame's times once and stores them in the shared clock, from which hooks and fixed steps read
 * them. The data directory and the stored settings are set up on first request and then kept.
 */
#include "Engine/Core/Runtime.h"

#include <stdexcept>

#include "Engine/Core/Asset.h"
#include "Engine/Core/HookCall.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Platform/StoredSettings.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
// A little slack so that frames of exactly one fixed step never miss it to
// rounding.
constexpr double kStepTolerance = 1e-7;
}  // namespace

Runtime& Current() {
    if (current == nullptr) throw std::logic_error("no engine is running");
    return *current;
}

bool HasCurrent() { return current != nullptr; }

Runtime::Runtime(RuntimeOptions options)
    : previous_(current),
      project_(std::move(options.project)),
      random_(options.seed),
      dataDirectory_(std::move(options.dataDirectory)),
      sceneManager_(*this) {
    // The clock holds its own copies, so changing project() later does not by itself change the
    // step.
    clock_.fixedDeltaTime = project_.fixedDeltaTime;
    clock_.maximumDeltaTime = project_.maximumDeltaTime;
    // Comes after all members are built, so a member constructor that throws leaves the previous
    // engine current.
    current = this;
}

Runtime::~Runtime() {
    Runtime* const outer = current;
    // Hooks run during teardown may call Current() and must reach this engine, even if another one
    // is current.
    current = this;
    shuttingDown_ = true;
    // Goes by index and rereads the size, since OnDestroy hooks may add objects. Null entries are
    // freed places, and only top-level objects are destroyed here because each takes its subtree
    // along.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* object = objects_[i].get();
        if (object != nullptr && object->transform().parent() == nullptr) DestroyImmediate(*object);
    }
    // Subsystems outlast objects and assets, and go newest first: one that fetched another in its
    // constructor was stored after it and so is destroyed before it.
    objects_.clear();
    components_.clear();
    assets_.clear();
    while (!subsystems_.empty()) subsystems_.pop_back();
    current = outer == this ? previous_ : outer;
}

const std::filesystem::path& Runtime::dataDirectory() {
    if (!dataDirectoryReady_) {
        if (dataDirectory_.empty()) dataDirectory_ = DataDirectory::Resolve(std::nullopt);
        DataDirectory::Ensure(dataDirectory_);
        // Set only once the directory exists, so a failed attempt is repeated on the next call.
        dataDirectoryReady_ = true;
    }
    return dataDirectory_;
}

StoredSettings& Runtime::storedSettings() {
    if (!storedSettings_) {
        // The game always gets its settings: without a data directory they live in memory.
        std::filesystem::path file;
        try {
            file = dataDirectory() / "settings.db";
        } catch (const std::exception& error) {
            // The in-memory store is kept like any other, so later calls return it without trying
            // the directory again.
            storedSettings_ = std::make_unique<StoredSettings>(StoredSettings::InMemory(error.what()));
            return *storedSettings_;
        }
        storedSettings_ = std::make_unique<StoredSettings>(file);
    }
    return *storedSettings_;
}

Subsystem* Runtime::FindSubsystem(std::type_index type) const {
    // The same type_info object as the one registered, as a rule: that is a pointer compare,
    // where comparing two type_infos compares their names.
    for (const SubsystemEntry& entry : subsystems_) {
        if (entry.type.name() == type.name()) return entry.subsystem.get();
    }
    // Full comparison for a type that has several type_info objects, as can happen across shared
    // libraries.
    for (const SubsystemEntry& entry : subsystems_) {
        if (entry.type == type) return entry.subsystem.get();
    }
    return nullptr;
}

ObjectTemplate& Runtime::LoadTemplate(const std::string& path) {
    if (!templateLoader_) throw std::runtime_error("no template loader is set to load " + path);
    return templateLoader_(path);
}

void Runtime::Tick(float deltaSeconds) {
    // Written as a negation so that NaN also becomes 0, along with negative values.
    if (!(deltaSeconds >= 0)) deltaSeconds = 0;
    clock_.unscaledDeltaTime = deltaSeconds;
    clock_.realtime += deltaSeconds;
    // The cap applies before the scale: a 0.5 s frame with a cap of 0.1 and a time scale of 2
    // advances game time by 0.2, but real time by 0.5.
    clock_.deltaTime = std::min(deltaSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    ++clock_.frameCount;

    RunPendingStarts();
    fixedAccumulator_ += clock_.deltaTime;
    // The remainder carries over to later frames: with steps of 0.02, a frame of 0.05 runs two
    // steps and leaves about 0.01.
    while (fixedAccumulator_ + kStepTolerance >= clock_.fixedDeltaTime) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        FixedStep();
    }
    // The tolerance can let a step take slightly more than was there; the tiny debt is dropped.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    // Catches components added during the fixed steps, so that they start before this frame's
    // Update.
    RunPendingStarts();

    // Indexed because a subsystem may create another one here, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].subsystem->DispatchInput();
    updates_.ForEach([](Component& component) { detail::CallHook("Update", component, [&] { component.Update(); }); });
    coroutines_.Step();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].subsystem->AdvanceTweens();
    lateUpdates_.ForEach(
        [](Component& component) { detail::CallHook("LateUpdate", component, [&] { component.LateUpdate(); }); });
    DestroyPending();
    // Loading before Render means a new scene is drawn in the same frame.
    sceneManager_.RunPendingLoad();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i].subsystem->Render();
}

// Advances fixed time first, so the hooks read the time at the end of the step. Physics follows
// the hooks and sees what they changed.
void Runtime::FixedStep() {
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    fixedUpdates_.ForEach(
        [](Component& component) { detail::CallHook("FixedUpdate", component, [&] { component.FixedUpdate(); }); });
    for (std::size_t i = 0; i < subsystems_.size(); ++i) {
        subsystems_[i].subsystem->PhysicsStep(clock_.fixedDeltaTime);
    }
    clock_.inFixedStep = false;
}

// Nested walks each take a list of their own from the pool; a new one is made only when the pool
// is empty.
Runtime::ScratchList::ScratchList(Runtime& engine) : engine_(engine) {
    if (engine.freeScratch_.empty()) {
        items_ = std::make_unique<std::vector<Component*>>();
    } else {
        items_ = std::move(engine.freeScratch_.back());
        engine.freeScratch_.pop_back();
    }
}

Runtime::ScratchList::~ScratchList() {
    // Clearing keeps the capacity, which is what spares the next borrower an allocation.
    items_->clear();
    engine_.freeScratch_.push_back(std::move(items_));
}

}  // namespace Engine
