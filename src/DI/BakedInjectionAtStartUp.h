#pragma once

namespace DI {

// Bakes the injection and instantiation functions of the game's own types
// (namespaces Core, DI and Helpers) when the framework settings say to use
// baked data; otherwise does nothing. Baking again replaces the functions
// with equal ones. Returns the number of functions baked. The composition
// roots call it when they wake, ahead of the scene's root containers and
// resolvers, so every pass of the game's scenes finds the functions.
int BakeGameInjectionIfEnabled();

}  // namespace DI
