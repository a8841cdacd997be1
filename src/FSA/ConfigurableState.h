#pragma once

#include <iterator>

#include "FSA/State.h"
#include "FSA/StateHandle.h"
#include "FSA/Transition.h"
#include "FSA/TriggerMap.h"

namespace Kestrow::FSA {

// A state configured in code: per trigger either a callback that computes the
// next state or a direct target. A callback wins over a target for the same
// trigger. Iterating it yields every trigger it reacts on, once each.
template <class T>
class ConfigurableState final : public State<T> {
    using ParametrizedMap = detail::TriggerMap<T, Transition<T>>;
    using SimpleMap = detail::TriggerMap<T, detail::StateHandle<T>>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        reference operator*() const {
            return _parametrized != _owner->_parametrizedTransitions.end() ? _parametrized->first : _simple->first;
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            if (_parametrized != _owner->_parametrizedTransitions.end()) {
                ++_parametrized;
            } else {
                ++_simple;
            }
            SkipYielded();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a._parametrized == b._parametrized && a._simple == b._simple;
        }

    private:
        friend class ConfigurableState;
        const_iterator(const ConfigurableState& owner, typename ParametrizedMap::const_iterator parametrized,
                       typename SimpleMap::const_iterator simple)
            : _owner(&owner), _parametrized(parametrized), _simple(simple) {
            SkipYielded();
        }
        // Past the callbacks, skips targets whose trigger a callback already yielded.
        void SkipYielded() {
            if (_parametrized != _owner->_parametrizedTransitions.end()) return;
            while (_simple != _owner->_simpleTransitions.end() &&
                   _owner->_parametrizedTransitions.contains(_simple->first)) {
                ++_simple;
            }
        }

        const ConfigurableState* _owner = nullptr;
        typename ParametrizedMap::const_iterator _parametrized;
        typename SimpleMap::const_iterator _simple;
    };

    ConfigurableState() = default;

    // Sets the callback for `trigger`, replacing an earlier one.
    void Add(const T& trigger, Transition<T> transition) {
        _parametrizedTransitions.insert_or_assign(trigger, std::move(transition));
    }
    // Sets the target for `trigger`, replacing an earlier one.
    void Add(const T& trigger, IState<T>* state) {
        _simpleTransitions.insert_or_assign(trigger, detail::StateHandle<T>(state));
    }
    // Removes the trigger from both kinds; no error when it is in neither.
    void Remove(const T& trigger) {
        _parametrizedTransitions.erase(trigger);
        _simpleTransitions.erase(trigger);
    }
    bool ReactsOn(const T& trigger) const {
        return _parametrizedTransitions.contains(trigger) || _simpleTransitions.contains(trigger);
    }
    void ClearTriggers() {
        _parametrizedTransitions.clear();
        _simpleTransitions.clear();
    }
    void MakeTerminal() { this->SetTerminal(true); }
    void MakeNonTerminal() { this->SetTerminal(false); }

    const_iterator begin() const {
        return const_iterator(*this, _parametrizedTransitions.begin(), _simpleTransitions.begin());
    }
    const_iterator end() const {
        return const_iterator(*this, _parametrizedTransitions.end(), _simpleTransitions.end());
    }

protected:
    // A callback always moves the automaton, to whatever it returns.
    bool HandleTrigger(IFsa<T>& fsa, const T& trigger, IState<T>*& state) override {
        if (auto callback = _parametrizedTransitions.find(trigger); callback != _parametrizedTransitions.end()) {
            // A copy, so that a callback may reconfigure this state while it runs.
            const Transition<T> transition = callback->second;
            state = transition(fsa, trigger, *this);
            return true;
        }
        if (auto target = _simpleTransitions.find(trigger); target != _simpleTransitions.end()) {
            state = target->second.get();
            return true;
        }
        state = nullptr;
        return false;
    }

private:
    ParametrizedMap _parametrizedTransitions;
    SimpleMap _simpleTransitions;
};

}  // namespace Kestrow::FSA
