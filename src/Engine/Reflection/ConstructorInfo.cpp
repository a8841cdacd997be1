/*
 * Reports a constructor registered without a supplied invoker as std::invalid_argument naming the
 * type, where calling the empty std::function would throw std::bad_function_call.
 */
#include "Engine/Reflection/ConstructorInfo.h"

#include <stdexcept>

#include "Engine/Reflection/Type.h"

namespace Engine {

Object* ConstructorInfo::InvokeSupplied(const ArgumentSupplier& supply) const {
    if (!suppliedInvoker_) {
        throw std::invalid_argument(declaringType_->FullName() +
                                    " constructor cannot take its arguments from a supplier");
    }
    return suppliedInvoker_(supply);
}

}  // namespace Engine
