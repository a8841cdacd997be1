#pragma once

#include <functional>

namespace Kestrow::FSA {

template <class T>
class IFsa;
template <class T>
class IState;

// Computes the next state when `trigger` arrives in `originalState`.
template <class T>
using Transition = std::function<IState<T>*(IFsa<T>& fsa, const T& trigger, IState<T>& originalState)>;

}  // namespace Kestrow::FSA
