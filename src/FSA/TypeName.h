#pragma once

#include <string>
#include <typeinfo>

namespace Kestrow::FSA::detail {

// The readable C++ name of a type ("Kestrow::FSA::Fsa<int>"), the default text
// form of automata and states that are not engine objects.
std::string TypeNameOf(const std::type_info& type);

}  // namespace Kestrow::FSA::detail
