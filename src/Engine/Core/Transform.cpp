/*
 * Stores each pose relative to the parent and derives world values on request by walking up the
 * parent chain, so moving a parent needs no update of its descendants. World setters convert into
 * the parent's space and then go through the local setters, which stamp a new version. Reparenting
 * keeps both sides of the link in step, the child's parent pointer and the parent's ordered child
 * list, before it runs the hooks.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

namespace {
// Shared by all transforms, so a new stamp is larger than those handed out before it, whichever
// object it lands on.
std::atomic<std::uint64_t> poseCounter{0};
}

void Transform::Touch() { version_ = ++poseCounter; }

// The newest stamp on the chain. If a child holds 5 and its parent 3, moving the parent stamps it
// 6 or more and the result changes; separate counters per object could give the parent 4 and hide
// the move behind the 5.
std::uint64_t Transform::worldVersion() const {
    std::uint64_t newest = version_;
    for (const Transform* at = parent_; at != nullptr; at = at->parent_) newest = std::max(newest, at->version_);
    return newest;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) at = at->parent_;
    return *at;
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

// Unlinks both sides but leaves the pose and version alone; SetParent calls Touch afterwards.
void Transform::Detach() {
    if (parent_ == nullptr) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, not even the sibling order.
    if (parent == parent_) return;
    SceneObject& owner = sceneObject();
    if (parent != nullptr) {
        if (parent->IsChildOf(*this)) {
            throw std::invalid_argument("Transform.SetParent: " + owner.name() +
                                        " cannot become a child of itself or of its own descendant");
        }
        // Live objects have a null owning template, so two of them match. Both checks run before
        // any change, so a throw leaves the hierarchy as it was.
        if (parent->sceneObject().OwningTemplate() != owner.OwningTemplate()) {
            throw std::invalid_argument("Transform.SetParent: " + owner.name() +
                                        " and its new parent belong to different templates or scenes");
        }
    }
    // These walk the old parent chain, so they must be read before Detach.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent != nullptr) parent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent != nullptr) {
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRotation;
            const Vector3 parentScale = parent->lossyScale();
            // Divides per axis: world scale 6 under parent scale 2 gives local 3. An axis the
            // parent flattens to 0 gets 0 instead of a division by zero.
            localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                  parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local pose is kept, because the new parent can change the world pose.
    // The hooks follow once links and pose are final.
    Touch();
    OnParentSet(worldPositionStays);
    owner.OnParentChanged();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform.GetChild: index " + std::to_string(index) + " is outside 0 to " +
                                std::to_string(childCount() - 1));
    }
    return *children_[static_cast<std::size_t>(index)];
}

// Takes one name per step: "a/b" looks for "a" here, then "b" below it. Among children of the same
// name the first in sibling order wins, without trying the others if the rest of the path fails.
// An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->sceneObject().name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts positions among the remaining siblings: in A, B, C,
    // moving A to 1 gives B, A, C.
    std::erase(siblings, this);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    // The size is one too large once this child is removed; the clamp corrects it, so with 3
    // children 3 becomes 2.
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Touch();
    OnLocalPositionSet();
}

void Transform::StoreLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalizing keeps rounding errors from building up when Rotate multiplies onto the stored
    // rotation again and again.
    localRotation_ = rotation.normalized();
    Touch();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent matrix stands on the left, so a point passes through the local pose first and
    // then up the chain.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    // Multiplies per axis and ignores rotations, so it only approximates the world scale when a
    // rotated child sits under a non-uniformly scaled parent.
    for (const Transform* at = parent_; at != nullptr; at = at->parent_) scale = Vector3::Scale(scale, at->localScale_);
    return scale;
}

void Transform::SetPosition(const Vector3& position) {
    // Goes through SetLocalPosition so that OnLocalPositionSet also runs for world moves.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    // Uses rotation alone, so scale does not change the direction's length.
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace Engine
