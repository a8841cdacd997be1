#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Core/EngineObject.h"

namespace Engine {

// Thrown when code reaches through an absent Ref.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool empty);
}

// A weak handle to an engine object (or to an interface an engine object
// implements). It reads as false when empty or when the object was destroyed;
// `->` and `*` on an absent Ref throw MissingReferenceError naming the type.
// The only way a field may keep an engine object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    // A reference to `object`, a part of the object `owner` refers to (the
    // same object seen as another of its classes or interfaces): it shares
    // the owner's liveness token instead of looking the object up again.
    template <class U>
    Ref(const Ref<U>& owner, T* object) {
        if (object == nullptr || !owner) return;
        pointer_ = object;
        alive_ = owner.alive_;
    }
    // The same, taking the owner's token over instead of sharing it (no
    // reference count to change).
    template <class U>
    Ref(Ref<U>&& owner, T* object) {
        if (object == nullptr || !owner) return;
        pointer_ = object;
        alive_ = std::move(owner.alive_);
        owner.pointer_ = nullptr;
    }

    void Reset(T* object = nullptr) {
        pointer_ = object;
        if (object == nullptr) {
            alive_.reset();
            return;
        }
        const EngineObject* engineObject;
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            engineObject = object;
        } else {
            engineObject = dynamic_cast<const EngineObject*>(object);
        }
        alive_ = engineObject ? engineObject->LivenessToken() : nullptr;
        if (!alive_) pointer_ = nullptr;
    }

    bool IsPresent() const { return pointer_ != nullptr && alive_ && *alive_; }
    explicit operator bool() const { return IsPresent(); }

    // The object, or nullptr when absent.
    T* get() const { return IsPresent() ? pointer_ : nullptr; }

    T* operator->() const { return &operator*(); }
    T& operator*() const {
        if (!IsPresent()) detail::ThrowMissingReference(typeid(T), pointer_ == nullptr);
        return *pointer_;
    }

    // Identity comparisons; an absent Ref equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsPresent(); }

private:
    template <class U>
    friend class Ref;

    T* pointer_ = nullptr;
    AliveToken alive_;
};

}  // namespace Engine
