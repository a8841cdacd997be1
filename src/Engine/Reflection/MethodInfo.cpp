/*
 * Calls a registered method through type-erased callables after checking the target. Invoke passes
 * a span of arguments on, while InvokeSupplied uses the direct invoker, which asks a supplier for
 * each argument.
 */
#include "Engine/Reflection/MethodInfo.h"

#include <typeinfo>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

MethodInfo::MethodInfo(std::string name, const Type& declaringType, Access access, bool isStatic,
                       const Type& returnType, std::vector<ParameterInfo> parameters, Invoker invoker,
                       DirectInvoker directInvoker)
    : name_(std::move(name)),
      declaringType_(&declaringType),
      access_(access),
      static_(isStatic),
      returnType_(&returnType),
      parameters_(std::move(parameters)),
      invoker_(std::move(invoker)),
      directInvoker_(directInvoker) {}

bool MethodInfo::ReturnsVoid() const { return returnType_->Id() == std::type_index(typeid(void)); }

void MethodInfo::CheckTarget(Object* target) const {
    // A static method accepts any target, even null. For an instance method null is tested first,
    // so Cast and the message's GetType only see a real object.
    if (!static_ && (target == nullptr || declaringType_->Cast(target) == nullptr)) {
        throw std::invalid_argument(declaringType_->FullName() + "." + name_ + ": the target is " +
                                    (target ? "a " + target->GetType().FullName() : std::string("null")) +
                                    ", not a " + declaringType_->FullName());
    }
}

Object* MethodInfo::Invoke(Object* target, std::span<Object* const> arguments) const {
    CheckTarget(target);
    return invoker_(target, arguments);
}

Object* MethodInfo::InvokeSupplied(Object* target, const ArgumentSupplier& supply) const {
    if (!directInvoker_) {
        throw std::invalid_argument(declaringType_->FullName() + "." + name_ +
                                    " cannot take its arguments from a supplier");
    }
    // Must come before the dereference below: it rules out null for an instance method, and the
    // direct invoker does not check the target's class itself.
    CheckTarget(target);
    return directInvoker_(*target, supply);
}

}  // namespace Engine
