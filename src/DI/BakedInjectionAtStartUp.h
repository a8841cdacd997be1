#pragma once

namespace DI {

// Bakes the injection and instantiation functions of every registered type
// of the code modules the framework settings select (BakedAssembliesRegex,
// "^core$" for the game's own code), when the settings say to bake
// (BakeOnBuild) and to use baked data (UseBakedData); otherwise does
// nothing. The composition roots call it when they wake, ahead of the
// scene's root containers and resolvers, so every pass of the game's scenes
// finds the functions. Baking again replaces the functions with equal ones.
// Returns the number of functions baked.
int BakeGameInjectionIfEnabled();

}  // namespace DI
