#pragma once

#include "FSA/Components/Easy/EasyStateBase.h"

namespace FsaTests {

// A state without transitions of its own ("FsaTests.PlainState").
class PlainState : public Kestrow::FSA::Components::Easy::EasyStateBase {};

}  // namespace FsaTests
