#pragma once

#include "Engine/Core/Object.h"
#include "Validation/Source.h"

namespace Kestrow::Validation {

// Marks a registered field of a component as a dependency that
// ResolveDependencies fills from the named source. It annotates the field in
// the type registration:
//   .Field("_bin", &Foo::_bin, Kestrow::Validation::DependencyAttribute(Kestrow::Validation::Source::FromChildren))
class DependencyAttribute : public Engine::Object {
public:
    explicit DependencyAttribute(Kestrow::Validation::Source source) : _source(source) {}

    Kestrow::Validation::Source Source() const { return _source; }

private:
    Kestrow::Validation::Source _source;
};

}  // namespace Kestrow::Validation
