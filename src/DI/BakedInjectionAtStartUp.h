#pragma once

#include <initializer_list>
#include <string_view>

namespace DI {

// Bakes the injection and instantiation functions of every registered type
// whose full name starts with one of the prefixes, when the framework
// settings say to use baked data; otherwise does nothing. Baking again
// replaces the functions with equal ones. Returns the number of functions
// baked.
int BakeInjectionIfEnabled(std::initializer_list<std::string_view> fullNamePrefixes);

// The same for the game's own code: namespaces Core, DI and Helpers. The
// composition roots call it when they wake, ahead of the scene's root
// containers and resolvers, so every pass of the game's scenes finds the
// functions.
int BakeGameInjectionIfEnabled();

}  // namespace DI
