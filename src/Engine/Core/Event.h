#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// A multicast list of callbacks. A callback is identified by its target
// object and operation (or, for free functions and lambdas, by an explicit
// key), so Unsubscribe removes exactly what Subscribe added. Raise calls the
// callbacks subscribed when the raise began, in subscription order; what a
// callback subscribes during a raise takes effect from the next raise, and a
// callback unsubscribed during a raise is not called later in it (its target
// may be gone). Subscribing a member function and raising allocate nothing once
// the list has its capacity (a free function or lambda allocates once when
// subscribed). Only the owner of an Event should raise it.
template <class... Args>
class Event {
public:
    Event() = default;
    // Copies of an owner never share or copy its subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        Entry entry = MemberEntry(target, method);
        Add(std::move(entry));
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        Remove(MemberEntry(target, method));
    }

    // The same with the operation fixed when compiled, so that a raise calls
    // it directly (and may inline it). Unsubscribe it the same way.
    template <auto Method, class T>
    void Subscribe(T* target) {
        Add(FixedMemberEntry<Method>(target));
    }
    template <auto Method, class T>
    void Unsubscribe(T* target) {
        Remove(FixedMemberEntry<Method>(target));
    }

    // A free function or lambda; `key` identifies it for Unsubscribe.
    void Subscribe(const void* key, std::function<void(Args...)> callback) {
        Entry entry;
        entry.target = key;
        entry.function = std::make_shared<std::function<void(Args...)>>(std::move(callback));
        Add(std::move(entry));
    }
    void Unsubscribe(const void* key) {
        Entry entry;
        entry.target = key;
        entry.keyed = true;
        Remove(entry);
    }

    // Removes every callback whose target is `target`.
    void UnsubscribeAll(const void* target) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i].target == target && !entries_[i].removed) RemoveAt(i);
        }
    }

    void Raise(Args... args) {
        // The callbacks subscribed when the raise began are the first `count`
        // entries: what is subscribed during the raise is appended, and no
        // entry is erased before the outermost raise ends (an unsubscribed one
        // is only marked), so indices stay put.
        const std::size_t count = entries_.size();
        if (count == 0) return;
        ++raising_;
        struct Guard {
            Event& event;
            ~Guard() {
                if (--event.raising_ == 0 && event.removedWhileRaising_) event.Compact();
            }
        } guard{*this};
        // Nothing is copied per callback: the list may grow (and move) while a
        // callback runs, so each entry is read afresh; a lambda's function
        // object stays where it is, and a member thunk reads its method bytes
        // before it calls.
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = entries_[i];
            if (entry.removed) continue;  // unsubscribed during a raise
            if (entry.function) {
                std::function<void(Args...)>& function = *entry.function;
                function(args...);
            } else {
                entry.thunk(entry.target, entry.method, args...);
            }
        }
    }

    std::size_t SubscriberCount() const { return subscribers_; }
    bool HasSubscribers() const { return subscribers_ > 0; }
    void Reserve(std::size_t capacity) { entries_.reserve(capacity); }
    void Clear() {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i].removed) RemoveAt(i);
        }
    }

private:
    using MethodBytes = unsigned char[2 * sizeof(void*)];
    using Thunk = void (*)(const void* target, const MethodBytes& method, Args... args);

    struct Entry {
        const void* target = nullptr;
        alignas(void*) MethodBytes method{};
        Thunk thunk = nullptr;
        std::shared_ptr<std::function<void(Args...)>> function;
        bool keyed = false;
        bool removed = false;  // unsubscribed during a raise, erased when the raise ends

        bool SameCallback(const Entry& other) const {
            if (target != other.target) return false;
            if (keyed || other.keyed) return keyed && other.keyed;
            return thunk == other.thunk && std::memcmp(method, other.method, sizeof(MethodBytes)) == 0;
        }
    };

    template <class T>
    static Entry MemberEntry(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        Entry entry;
        entry.target = target;
        std::memcpy(entry.method, &method, sizeof(method));
        entry.thunk = [](const void* object, const MethodBytes& bytes, Args... args) {
            void (T::*call)(Args...);
            std::memcpy(&call, bytes, sizeof(call));
            (static_cast<T*>(const_cast<void*>(object))->*call)(args...);
        };
        return entry;
    }

    template <auto Method, class T>
    static Entry FixedMemberEntry(T* target) {
        static_assert(std::is_same_v<decltype(Method), void (T::*)(Args...)>,
                      "the operation must be a member of the target's class taking the event's arguments");
        Entry entry;
        entry.target = target;
        constexpr auto method = Method;
        std::memcpy(entry.method, &method, sizeof(method));
        entry.thunk = [](const void* object, const MethodBytes&, Args... args) {
            (static_cast<T*>(const_cast<void*>(object))->*Method)(args...);
        };
        return entry;
    }

    void Add(Entry entry) {
        if (entry.function) entry.keyed = true;
        entries_.push_back(std::move(entry));
        ++subscribers_;
    }

    // Removes the most recently added matching callback.
    void Remove(const Entry& wanted) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i].removed && entries_[i].SameCallback(wanted)) {
                RemoveAt(i);
                return;
            }
        }
    }

    void RemoveAt(std::size_t index) {
        --subscribers_;
        if (raising_ > 0) {
            entries_[index].removed = true;
            removedWhileRaising_ = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        removedWhileRaising_ = false;
    }

    std::vector<Entry> entries_;
    std::size_t subscribers_ = 0;  // entries not unsubscribed
    int raising_ = 0;
    bool removedWhileRaising_ = false;
};

}  // namespace Engine
