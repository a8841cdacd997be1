#include "DIFramework/DependencySource.h"

#include "Engine/Reflection/TypeBuilder.h"

// "All" is a name of its own so that content can write the default.
ENGINE_REGISTER_TYPE(Kestrow::DIFramework::DependencySource, "Kestrow.DIFramework.DependencySource")
    .Value("Local", Kestrow::DIFramework::DependencySource::Local)
    .Value("Children", Kestrow::DIFramework::DependencySource::Children)
    .Value("Parent", Kestrow::DIFramework::DependencySource::Parent)
    .Value("Global", Kestrow::DIFramework::DependencySource::Global)
    .Value("All", Kestrow::DIFramework::DependencySources::All);
