/*
 * Copies scene object trees in two phases. Copy walks a tree depth first, creates each object and
 * component, and records every original with its copy; the copied fields still refer to the
 * originals. Finish looks each reference up in those records and re-points the ones that lead to a
 * copied object. Live copies stay suspended until then, so no hook runs on a half-built tree;
 * template copies are never activated.
 */
#include "Engine/Core/ObjectCloner.h"

#include <algorithm>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

namespace {

// The field plan comes from the source and is applied to both objects, so the destination must be
// of the same type.
void CopyRegisteredFields(Component& destination, const Component& source) {
    source.GetType().FieldPlanOf(source).CopyValues(destination, source);
}

// Replaces each visited reference to a copied original with its copy. It holds the caller's list
// by reference, so the list must outlive it and stay sorted, or the binary search misses entries.
class Remapper final : public RefVisitor {
public:
    // `copies`: sorted by original.
    explicit Remapper(const std::vector<std::pair<const EngineObject*, EngineObject*>>& copies) : copies_(copies) {}
    void Visit(const FieldType& refType, void* ref) override {
        EngineObject* target = refType.getRef(ref);
        if (target == nullptr) return;
        auto found = std::lower_bound(copies_.begin(), copies_.end(), target,
                                      [](const auto& entry, const EngineObject* key) { return entry.first < key; });
        // A target outside the copied trees has no entry, so the copy goes on sharing it with the
        // original.
        if (found != copies_.end() && found->first == target) refType.setRef(ref, found->second);
    }

private:
    const std::vector<std::pair<const EngineObject*, EngineObject*>>& copies_;
};

// The number of scene objects and of components (transforms included) in
// the tree below `root`, root included.
std::pair<std::size_t, std::size_t> TreeSize(const SceneObject& root) {
    // A root with 2 components and one child with 3 gives 2 objects and 5 components.
    std::pair<std::size_t, std::size_t> size{1, root.components().size()};
    for (const Transform* child : root.transform().children()) {
        const auto [objects, components] = TreeSize(child->sceneObject());
        size.first += objects;
        size.second += components;
    }
    return size;
}

// Room for `more` entries, growing at least geometrically.
template <class Entry>
void MakeRoom(std::vector<Entry>& entries, std::size_t more) {
    const std::size_t needed = entries.size() + more;
    // Reserving just what is needed would reallocate on nearly every Copy of a long series. With
    // capacity 100, 90 entries and 20 more to come, this reserves 200 rather than 110.
    if (needed > entries.capacity()) entries.reserve(std::max(needed, 2 * entries.capacity()));
}

}  // namespace

SceneObject& ObjectCloner::Copy(const SceneObject& source, Transform* parent) {
    const auto [objects, components] = TreeSize(source);
    // References can lead to scene objects as well as components, so this list holds both, while
    // the next holds components only.
    MakeRoom(copies_, objects + components);
    MakeRoom(components_, components);
    SceneObject* parentObject = parent ? &parent->sceneObject() : nullptr;
    SceneObject& copy = CopyNode(source, parentObject);
    roots_.push_back(&copy);
    return copy;
}

SceneObject& ObjectCloner::CopyNode(const SceneObject& source, SceneObject* parent) {
    auto made = SceneObject::Make(source.name(), destination_, source.transform().GetType());
    SceneObject* copy = made.get();
    // Only live copies are suspended; Finish lifts this once all references are in place.
    copy->suspended_ = destination_ == nullptr;
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->activeInHierarchy_ = source.activeSelf_;
    if (destination_ != nullptr) {
        destination_->Adopt(std::move(made));
    } else {
        Current().AdoptSceneObject(std::move(made));
    }
    copies_.emplace_back(&source, copy);

    copy->components_.reserve(source.components_.size());
    copy->transform().children_.reserve(source.transform().children().size());
    // The transform was made together with the object, so only its fields are copied. The loop
    // below therefore starts at 1, past the transform's entry.
    CopyRegisteredFields(copy->transform(), source.transform());
    copies_.emplace_back(&source.transform(), &copy->transform());
    components_.emplace_back(&source.transform(), &copy->transform());
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
        const Component& original = *source.components_[i];
        Component& component = copy->AddComponent(original.GetType());
        if (auto* behaviour = ObjectAs<Behaviour>(&component)) {
            // Written straight to the field, before the fields are copied and long before
            // activation, so a disabled original yields a copy that wakes but is not enabled.
            behaviour->enabled_ = static_cast<const Behaviour&>(original).enabled();
        }
        CopyRegisteredFields(component, original);
        copies_.emplace_back(&original, &component);
        components_.emplace_back(&original, &component);
    }
    // Passing false keeps the local pose just copied from the source. The children follow
    // afterwards, so each attaches to a parent that is already in place.
    if (parent != nullptr) copy->transform().SetParent(&parent->transform(), false);
    for (const Transform* child : source.transform().children()) CopyNode(child->sceneObject(), copy);
    return *copy;
}

void ObjectCloner::RemapReferences() {
    // Sorted by original for the remapper's binary search. The separate component list keeps its
    // copying order, parents before children.
    std::sort(copies_.begin(), copies_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Remapper remapper(copies_);
    // Visits the copies, not the originals, whose references must stay as they are.
    for (auto& [original, copy] : components_) copy->GetType().FieldPlanOf(*copy).VisitRefs(*copy, remapper);
}

void ObjectCloner::Finish() {
    RemapReferences();
    if (destination_ != nullptr) return;
    Runtime& engine = Current();
    Runtime::ScratchList scratch(engine);
    std::vector<Component*>& activating = scratch.items();
    // Every object is released before the first hook runs, since a hook may reach any other object
    // of the batch. Each object has at least its transform in this list, so none is missed.
    for (auto& [original, copy] : components_) copy->sceneObject().suspended_ = false;
    for (SceneObject* root : roots_) root->CollectComponents(true, activating);
    // A single call for all roots makes execution order hold across trees, not just within each
    // one.
    engine.Activate(activating);
}

}  // namespace Engine
