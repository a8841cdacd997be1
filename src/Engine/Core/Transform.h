#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent, and
// the parent/child hierarchy with sibling order. Left-handed, y up, z into the
// screen.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    // Moves under `parent` (nullptr: to the top level) as its last child. With
    // worldPositionStays the world pose is kept, otherwise the local one.
    // Throws std::invalid_argument when `parent` is this transform or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // The descendant at a path of child names separated by '/', or nullptr.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    // The world scale as the product of the scales up the chain.
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

    void Translate(const Vector3& offset) { SetPosition(position() + offset); }
    // Turns by Euler angles (degrees) about the object's own axes.
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);

    // Changes whenever this transform's world pose may have changed (its own
    // pose, an ancestor's pose, or a parent changed); lets systems notice moves
    // without callbacks.
    std::uint64_t worldVersion() const;

protected:
    // For transforms whose local position follows a layout (RectTransform):
    // called after the local position was set through this class, and after
    // a parent change (worldPositionStays: the world pose was kept).
    virtual void OnLocalPositionSet() {}
    virtual void OnParentSet(bool worldPositionStays) { (void)worldPositionStays; }
    // Sets the local position without calling OnLocalPositionSet.
    void StoreLocalPosition(const Vector3& position);

private:
    ENGINE_REFLECT(Transform)
    friend class SceneObject;
    friend class Runtime;
    friend class ObjectCloner;
    void Detach();
    void Touch();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    std::uint64_t version_ = 0;
};

}  // namespace Engine
