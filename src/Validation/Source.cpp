/*
 * Registers the Source enum with reflection and pairs each value with its name; a new enumerator
 * needs its own entry here.
 */
#include "Validation/Source.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Validation::Source, "Kestrow.Validation.Source")
    .Value("Local", Kestrow::Validation::Source::Local)
    .Value("FromParents", Kestrow::Validation::Source::FromParents)
    .Value("FromChildren", Kestrow::Validation::Source::FromChildren)
    .Value("Global", Kestrow::Validation::Source::Global)
    .Value("Anchor", Kestrow::Validation::Source::Anchor);
