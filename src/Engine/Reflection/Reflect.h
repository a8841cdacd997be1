#pragma once

// Registration macros of the type registry.
//
// A class registers once, in its .cpp, at file scope (outside any namespace):
//
//   ENGINE_REGISTER_TYPE(Core::Levels::LevelManager, "Core.Levels.LevelManager")
//       .Base<Engine::ScriptedComponent>()
//       .Field("_levelList", &Core::Levels::LevelManager::_levelList)
//       .Method("Construct", &Core::Levels::LevelManager::Construct);
//
// A class whose private members are registered puts ENGINE_REFLECT(ClassName)
// in its body; nothing else in the class changes for reflection.

namespace Engine {

template <class T>
class TypeBuilder;

template <class T>
struct Reflected {
    static TypeBuilder<T>& registration;
};

}  // namespace Engine

// The code module (library or program) being compiled; the build defines it.
#ifndef ELASTICA_MODULE
#define ELASTICA_MODULE ""
#endif

#define ENGINE_REFLECT(ClassName) friend struct ::Engine::Reflected<ClassName>;

#define ENGINE_REGISTER_TYPE(CppType, FullName) \
    template <>                                 \
    ::Engine::TypeBuilder<CppType>& ::Engine::Reflected<CppType>::registration = \
        ::Engine::TypeBuilder<CppType>::Begin(FullName, ELASTICA_MODULE)
