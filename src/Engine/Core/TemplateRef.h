#pragma once

#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

// Names a template, either directly or by its content path (loaded on first
// use through the engine's template loader).
class TemplateRefBase {
public:
    TemplateRefBase() = default;
    TemplateRefBase(const ObjectTemplate& templ) { Set(&templ); }
    explicit TemplateRefBase(std::string path) : path_(std::move(path)) {}

    void Set(const ObjectTemplate* templ);
    void SetPath(std::string path);
    const std::string& path() const { return path_; }
    // Whether a template or a path is assigned.
    bool IsAssigned() const { return !path_.empty() || static_cast<bool>(template_); }
    explicit operator bool() const { return IsAssigned(); }

    // The template, loading it by path when needed; nullptr when nothing is
    // assigned. Throws std::runtime_error when loading fails or the root does
    // not carry the required component.
    const ObjectTemplate* Get() const;

protected:
    explicit TemplateRefBase(const Type& required) : required_(&required) {}
    void CheckRoot(const ObjectTemplate& templ) const;

    const Type* required_ = nullptr;
    std::string path_;
    mutable Ref<ObjectTemplate> template_;
};

// A template whose root carries a T.
template <class T>
class TemplateRef : public TemplateRefBase {
public:
    TemplateRef() : TemplateRefBase(TypeOf<T>()) {}
    TemplateRef(const ObjectTemplate& templ) : TemplateRefBase(TypeOf<T>()) { Set(&templ); }
    explicit TemplateRef(std::string path) : TemplateRefBase(TypeOf<T>()) { SetPath(std::move(path)); }

    // The template; throws std::logic_error when nothing is assigned.
    const ObjectTemplate& Template() const;
};

namespace detail {
[[noreturn]] void ThrowUnassignedTemplate(const Type& required);
}

template <class T>
const ObjectTemplate& TemplateRef<T>::Template() const {
    const ObjectTemplate* templ = Get();
    if (templ == nullptr) detail::ThrowUnassignedTemplate(TypeOf<T>());
    return *templ;
}

// Instantiates the template and returns the root's T.
template <class T>
T* Instantiate(const TemplateRef<T>& source, Transform* parent = nullptr) {
    return Instantiate(source.Template(), parent).template GetComponent<T>();
}
template <class T>
T* Instantiate(const TemplateRef<T>& source, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    return Instantiate(source.Template(), position, rotation, parent).template GetComponent<T>();
}

}  // namespace Engine
