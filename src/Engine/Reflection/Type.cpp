#include "Engine/Reflection/Type.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Engine/Reflection/TypeOf.h"

namespace Engine {

namespace {

struct Registry {
    std::recursive_mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<Type>> byId;
    std::unordered_map<std::string, Type*> byName;
    std::vector<Type*> registered;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

}  // namespace

TypeNotFoundError::TypeNotFoundError(std::string_view fullName)
    : std::runtime_error("unknown type \"" + std::string(fullName) + "\": no type of that name is registered") {}

namespace detail {

Type& TypeSlot(std::type_index id, bool& created) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byId.find(id);
    if (found != registry.byId.end()) {
        created = false;
        return *found->second;
    }
    created = true;
    auto& slot = registry.byId[id];
    slot = std::make_unique<Type>(id);
    return *slot;
}

void RegisterName(Type& type, std::string_view fullName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const std::string name(fullName);
    auto [at, inserted] = registry.byName.emplace(name, &type);
    if (!inserted && at->second != &type) {
        std::fprintf(stderr, "type registry: two types are registered as %s\n", name.c_str());
        std::abort();
    }
    if (inserted) registry.registered.push_back(&type);
    type.fullName_ = name;
    const std::size_t dot = name.rfind('.');
    type.name_ = dot == std::string::npos ? name : name.substr(dot + 1);
    type.registered_ = true;
}

}  // namespace detail

Type::Type(std::type_index id) : id_(id), fullName_(Demangle(id.name())), name_(fullName_) {}

bool Type::IsAssignableTo(const Type& other) const {
    if (this == &other) return true;
    if (base_ != nullptr && base_->IsAssignableTo(other)) return true;
    for (const Type* implemented : interfaces_) {
        if (implemented->IsAssignableTo(other)) return true;
    }
    return false;
}

void* Type::Cast(Object* object) const { return cast_ != nullptr && object != nullptr ? cast_(object) : nullptr; }

Object* Type::ToObject(void* instance) const {
    return toObject_ != nullptr && instance != nullptr ? toObject_(instance) : nullptr;
}

Object* Type::CreateInstance() const {
    if (abstract_) throw std::logic_error(fullName_ + " is abstract and cannot be created");
    if (factory_ == nullptr) throw std::logic_error(fullName_ + " cannot be created without arguments");
    return factory_();
}

const FieldInfo* Type::FindField(std::string_view name) const {
    for (const Type* type = this; type != nullptr; type = type->base_) {
        for (const FieldInfo& field : type->fields_) {
            if (field.Name() == name) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view name) const {
    for (const Type* type = this; type != nullptr; type = type->base_) {
        for (const MethodInfo& method : type->methods_) {
            if (method.Name() == name) return &method;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> Type::EnumValueOf(std::string_view name) const {
    for (const EnumValue& value : enumValues_) {
        if (value.name == name) return value.value;
    }
    return std::nullopt;
}

std::optional<std::string_view> Type::EnumNameOf(std::int64_t raw) const {
    for (const EnumValue& value : enumValues_) {
        if (value.value == raw) return value.name;
    }
    return std::nullopt;
}

const Type& Type::Find(std::string_view fullName) {
    if (const Type* type = TryFind(fullName)) return *type;
    throw TypeNotFoundError(fullName);
}

const Type* Type::TryFind(std::string_view fullName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byName.find(std::string(fullName));
    return found == registry.byName.end() ? nullptr : found->second;
}

const Type* Type::FromId(std::type_index id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second.get();
}

std::vector<const Type*> Type::AllRegistered() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return {registry.registered.begin(), registry.registered.end()};
}

std::string TextForm(const Type& type) { return type.FullName(); }

}  // namespace Engine
