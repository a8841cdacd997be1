/*
 * Makes PlainState known to the reflection system as an EasyStateBase.
 */
#include "FSA/Components/Easy/PlainState.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(FsaTests::PlainState, "FsaTests.PlainState").Base<Kestrow::FSA::Components::Easy::EasyStateBase>();
