/*
 * Resolves a template reference from a directly set template or from a content path, which is
 * loaded on demand. Both routes pass the root check before the template is stored.
 */
#include "Engine/Core/TemplateRef.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

void TemplateRefBase::Set(const ObjectTemplate* templ) {
    // Checked before either member changes, so a throw leaves the earlier reference intact.
    if (templ != nullptr) CheckRoot(*templ);
    template_.Reset(const_cast<ObjectTemplate*>(templ));
    path_ = templ ? templ->path() : std::string();
}

void TemplateRefBase::SetPath(std::string path) {
    path_ = std::move(path);
    // Dropping the stored template makes the next Get load from the new path.
    template_.Reset();
}

const ObjectTemplate* TemplateRefBase::Get() const {
    if (ObjectTemplate* loaded = template_.get()) return loaded;
    if (path_.empty()) return nullptr;
    ObjectTemplate& loaded = Current().LoadTemplate(path_);
    CheckRoot(loaded);
    template_.Reset(&loaded);
    return &loaded;
}

void TemplateRefBase::CheckRoot(const ObjectTemplate& templ) const {
    if (required_ == nullptr) return;
    // The root count is tested first, so root() is reached only with exactly one root.
    if (templ.roots().size() != 1 || templ.root().GetComponent(*required_) == nullptr) {
        throw std::runtime_error("template " + (templ.path().empty() ? templ.name() : templ.path()) +
                                 ": its root carries no " + required_->FullName());
    }
}

namespace detail {
void ThrowUnassignedTemplate(const Type& required) {
    throw std::logic_error("no template was assigned for a " + required.FullName());
}
}  // namespace detail

}  // namespace Engine
