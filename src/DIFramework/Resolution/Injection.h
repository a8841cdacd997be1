#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "DIFramework/Resolution/AffectedComponent.h"

namespace Engine {
class MethodInfo;
class Object;
class ParameterInfo;
class SceneObject;
class ScriptedComponent;
class Type;
}  // namespace Engine

namespace Kestrow::DIFramework::Resolution {

// The construct-method convention and the walks that decide which components
// a resolution pass injects. A component states its collaborators as the
// parameters of its public "Construct" methods; what is learnt about a type or
// a method is remembered for the whole run. Main thread only.
class Injection {
public:
    using ArgumentsArray = std::vector<Engine::Object*>;
    // An extra test that makes a scripted component affected; empty: none.
    using AffectedCondition = std::function<bool(Engine::ScriptedComponent& component)>;

    // The name of a construct method.
    static constexpr std::string_view Constructor = "Construct";

    Injection() = delete;

    // Parameters ----------------------------------------------------------

    // A parameter can be injected when its type is not a value type and it
    // is passed by value (not as output, input reference or reference).
    static bool IsInjectable(const Engine::ParameterInfo& parameter);
    // Every parameter is injectable (an empty list is).
    static bool AreInjectable(std::span<const Engine::ParameterInfo> parameters);

    // Construct methods ---------------------------------------------------

    // The public instance methods named "Construct" that return nothing: the
    // type's own in registration order first, then its base class's, up the
    // chain; a method redeclared with the same parameters is listed once, as
    // the most derived. The list stays valid until InvalidateCache.
    static const std::vector<const Engine::MethodInfo*>& GetConstructMethods(const Engine::Type& type);
    // The method's parameters when all are injectable.
    static bool TryGetInjectableParameters(const Engine::MethodInfo& method,
                                           const std::vector<Engine::ParameterInfo>*& parameters);
    // True when every construct method of the type (also none) has injectable parameters.
    static bool IsInjectable(const Engine::Type& componentType);
    // The distinct parameter types of all construct methods, injectable or
    // not, in the order first met.
    static std::vector<const Engine::Type*> GetAllDependenciesOf(const Engine::Type& componentType);
    // Throws std::invalid_argument when the component is absent.
    static bool HasAtLeastOneConstructor(Engine::ScriptedComponent* component);

    // Affected components -------------------------------------------------

    // False for an absent component and for a resolver; otherwise true when
    // the extra condition holds or the type has a construct method.
    static bool IsAffected(Engine::ScriptedComponent* component, const AffectedCondition& isAffectedExtraCondition);
    // When the active part of the subtree holds at most one resolver: appends
    // every affected component of the subtree, inactive objects included,
    // depth first, each with depth 0, and returns true. Otherwise adds
    // nothing and returns false.
    static bool TryGetAffectedComponentsFast(std::vector<AffectedComponent>& affectedComponents,
                                             Engine::SceneObject* root,
                                             const AffectedCondition& isAffectedExtraCondition);
    // Appends the affected components of `root` with `depth`, then walks each
    // child (inactive ones included) with depth + 1, except a child that
    // carries its own resolver, which is left with its subtree to it.
    static void GetAffectedComponents(std::vector<AffectedComponent>& affectedComponents, Engine::SceneObject* root,
                                      const AffectedCondition& isAffectedExtraCondition, int depth);
    static std::vector<AffectedComponent> GetAffectedComponents(Engine::SceneObject* root,
                                                                const AffectedCondition& isAffectedExtraCondition,
                                                                int depth);

    // Warm-up and reset ---------------------------------------------------

    // Fills the memo tables for the concrete types of the scripted components
    // of this object (not of its descendants).
    static void WarmUp(Engine::SceneObject* sceneObject);
    static void WarmUp(const Engine::Type& type);
    // Throws std::invalid_argument for a null entry.
    static void WarmUp(std::span<const Engine::Type* const> types);
    // Forgets construct methods, injectable parameters and the free argument arrays.
    static void InvalidateCache();

    // Argument arrays -----------------------------------------------------

    // An array of `length` null entries. The pool owns every array it makes;
    // hand it back with ReturnArgumentsArray.
    static ArgumentsArray* RentArgumentsArray(int length);
    // Sets every entry to null and takes the array back (once, however often
    // it is returned). Throws std::invalid_argument for a null array or one
    // the pool did not lend.
    static void ReturnArgumentsArray(ArgumentsArray* array);
};

}  // namespace Kestrow::DIFramework::Resolution
