/*
 * Keeps the process-wide registry of run-time types and answers questions about them: names,
 * ancestry, casts, creation, members and enum values. TypeSlot makes one Type for each type_index,
 * under its demangled C++ name; RegisterName later gives it its registered name and lists it.
 * Registration steps raise a generation counter, which makes cached ancestries stale. Name clashes
 * are collected instead of thrown, so CheckRegistrations has to run after the registrations to
 * report them.
 */
#include "Engine/Reflection/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <limits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "Engine/Reflection/TypeOf.h"

namespace Engine {

namespace {

struct Registry {
    std::recursive_mutex mutex;
    // Bumped by every registration step, so flattened ancestries made while
    // registrations still run are made again.
    std::uint64_t generation = 1;
    // Owns the types. Each is allocated separately, so the raw pointers held by byName, registered
    // and other types survive a rehash.
    std::unordered_map<std::type_index, std::unique_ptr<Type>> byId;
    std::unordered_map<std::string, Type*> byName;
    std::vector<Type*> registered;
    // "Name: first C++ class and second" for every name two types registered.
    std::vector<std::string> duplicateNames;
};

// Created on first use, because registrations run during static initialisation, where the order
// between source files is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw name is used.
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
    // Read before the insertion below, so the types are numbered 0, 1, 2 and so on.
    // CastFromConcrete uses the number as a position in castOffsets_, which stays compact that
    // way.
    const auto index = static_cast<std::uint32_t>(registry.byId.size());
    auto& slot = registry.byId[id];
    slot = std::make_unique<Type>(id, index);
    ++registry.generation;
    return *slot;
}

void RegistryChanged() { ++TheRegistry().generation; }

void RegisterName(Type& type, std::string_view fullName) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const std::string name(fullName);
    // The first type to take a name keeps it. A different type that asks for it is recorded as a
    // duplicate and stays unregistered under its demangled name, while the same type may repeat
    // its name and is listed once.
    auto [at, inserted] = registry.byName.emplace(name, &type);
    if (!inserted && at->second != &type) {
        // Static initialisation cannot report; the check at start-up does.
        registry.duplicateNames.push_back(name + ": " + Demangle(at->second->id_.name()) + " and " +
                                          Demangle(type.id_.name()));
        return;
    }
    if (inserted) registry.registered.push_back(&type);
    type.fullName_ = name;
    // "Core.Levels.LevelManager" has its last dot at position 11, so the short name is
    // "LevelManager"; a name without a dot is used whole.
    const std::size_t dot = name.rfind('.');
    type.name_ = dot == std::string::npos ? name : name.substr(dot + 1);
    type.registered_ = true;
    ++registry.generation;
}

}  // namespace detail

Type::Type(std::type_index id, std::uint32_t index)
    : id_(id), index_(index), fullName_(Demangle(id.name())), name_(fullName_) {}

// Lists this type first, then the base's ancestry, then that of each interface, with every type
// once: an interface implemented by both this type and its base appears only at the place the base
// gave it. The list is reused until the generation changes, and a rebuild replaces the contents
// behind a reference returned earlier.
const std::vector<const Type*>& Type::Ancestry() const {
    const std::uint64_t generation = TheRegistry().generation;
    if (ancestryGeneration_ == generation) return ancestry_;
    std::vector<const Type*> ancestry{this};
    const auto add = [&ancestry](const Type& from) {
        for (const Type* ancestor : from.Ancestry()) {
            if (std::find(ancestry.begin(), ancestry.end(), ancestor) == ancestry.end()) ancestry.push_back(ancestor);
        }
    };
    if (base_ != nullptr) add(*base_);
    for (const Type* implemented : interfaces_) add(*implemented);
    ancestry_ = std::move(ancestry);
    ancestryGeneration_ = generation;
    return ancestry_;
}

bool Type::IsAssignableTo(const Type& other) const {
    if (this == &other) return true;
    const std::vector<const Type*>& ancestry = Ancestry();
    // Skips the first entry, which is this type and was compared above. The list always has that
    // entry, so begin() + 1 is valid. Comparing addresses is enough because each type_index has a
    // single Type.
    return std::find(ancestry.begin() + 1, ancestry.end(), &other) != ancestry.end();
}

// The object's concrete class must be this type, since the result is remembered for the whole
// class.
void* Type::CastFromConcrete(Object* object, const Type& target) const {
    // The layout of a complete object is fixed by its class, so one cast
    // answers for every object of the class.
    void* cast = target.cast_ != nullptr ? target.cast_(object) : nullptr;
    // Grows the table just far enough: for target index 7 an empty table gets 8 entries, and the
    // ones not yet asked for are marked unknown.
    if (castOffsets_.size() <= target.index_) castOffsets_.resize(target.index_ + 1, kUnknownOffset);
    // The offset is measured from the Object part, not from the start of the complete object, so
    // it may be negative. A failed cast is stored as well, as kNoOffset, which keeps it distinct
    // from one never tried.
    castOffsets_[target.index_] =
        cast == nullptr ? kNoOffset : static_cast<char*>(cast) - reinterpret_cast<char*>(object);
    return cast;
}

Object* Type::ToObject(void* instance) const {
    return toObject_ != nullptr && instance != nullptr ? toObject_(instance) : nullptr;
}

Object* Type::CreateInstance() const {
    if (abstract_) throw std::logic_error(fullName_ + " is abstract and cannot be created");
    if (factory_ == nullptr) throw std::logic_error(fullName_ + " cannot be created without arguments");
    Object* object = factory_();
    // The factory makes an object of exactly this class: it need not look
    // its type up in the registry.
    object->typeKey_ = &typeid(*object);
    object->type_ = this;
    return object;
}

const FieldPlan& Type::FieldPlanOf(const Object& instance) const {
    // The plan is built from the first instance and then reused for the class, so an object of a
    // derived class is refused too.
    if (&instance.ConcreteType() != this) {
        throw std::invalid_argument("the field plan of " + fullName_ + " was asked for with an object of " +
                                    instance.ConcreteType().FullName());
    }
    if (!fieldPlan_) fieldPlan_ = std::make_unique<const FieldPlan>(*this, instance);
    return *fieldPlan_;
}

// Searches from this type up through its bases, so a field here hides one of the same name in a
// base. Interfaces are not searched.
const FieldInfo* Type::FindField(std::string_view name) const {
    for (const Type* type = this; type != nullptr; type = type->base_) {
        for (const FieldInfo& field : type->fields_) {
            if (field.Name() == name) return &field;
        }
    }
    return nullptr;
}

// Same order as FindField. Among methods of one type that share a name, the one registered first
// is returned.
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

// When several names share a value, the first one listed is returned.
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

// Unlike TryFind, this also finds types that have a slot but were never registered by name.
const Type* Type::FromId(std::type_index id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.byId.find(id);
    return found == registry.byId.end() ? nullptr : found->second.get();
}

std::vector<const Type*> Type::AllRegistered() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Returns a copy, so callers can loop over it after the lock is released.
    return {registry.registered.begin(), registry.registered.end()};
}

// Returns an empty string when nothing is wrong, and otherwise only the first problem found. Types
// never registered by name are skipped, as they may exist merely because other code mentioned
// them.
std::string Type::RegistrationProblem() const {
    if (!registered_) return {};
    if (base_ != nullptr && !base_->IsRegistered()) {
        return "Type " + fullName_ + " names the base class " + base_->FullName() + ", which is not registered.";
    }
    if (objectClass_ && base_ == nullptr) {
        return "Type " + fullName_ + " derives from Engine.Object but its registration names no base class.";
    }
    if (declaresConstruct_ && std::none_of(methods_.begin(), methods_.end(),
                                           [](const MethodInfo& method) { return method.Name() == "Construct"; })) {
        return "Type " + fullName_ + " declares a Construct method that its registration does not list.";
    }
    return {};
}

// Gathers the problems of all types before throwing, one per line, so a single run shows them all.
// A clash reads "Two types are registered as Name: A and B."
void Type::CheckRegistrations() {
    std::string problems;
    const auto add = [&problems](const std::string& problem) {
        if (!problems.empty()) problems += "\n";
        problems += problem;
    };
    for (const std::string& duplicate : TheRegistry().duplicateNames) add("Two types are registered as " + duplicate + ".");
    for (const Type* type : AllRegistered()) {
        const std::string problem = type->RegistrationProblem();
        if (!problem.empty()) add(problem);
    }
    if (!problems.empty()) throw std::logic_error("The type registry is not sound:\n" + problems);
}

std::string TextForm(const Type& type) { return type.FullName(); }

}  // namespace Engine
