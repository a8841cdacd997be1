/*
 * Keeps one list of checks for the whole process and runs on an object those whose type it can be
 * cast to, in order of registration. FieldProblems passes what a check reports to the file's
 * FileErrors and remembers that something was found, which decides the result of RunFieldChecks.
 */
#include "Engine/Content/FieldChecks.h"

#include <exception>
#include <utility>
#include <vector>

#include "Engine/Content/FileErrors.h"
#include "Engine/Reflection/Type.h"

namespace Engine {

namespace {

struct Registered {
    const Type& (*type)();
    FieldCheck check;
};

std::vector<Registered>& Checks() {
    // Constructed on first use, so static initialisers in other files can register whatever order
    // they run in.
    static std::vector<Registered> checks;
    return checks;
}

}  // namespace

void FieldProblems::Add(std::string_view field, std::string message) {
    errors_.Add(field.empty() ? fieldsPointer_ : PointerTo(fieldsPointer_, field), std::move(message));
    found_ = true;
}

void FieldProblems::Add(std::string_view field, std::size_t index, std::string message) {
    errors_.Add(PointerTo(PointerTo(fieldsPointer_, field), index), std::move(message));
    found_ = true;
}

void detail::RegisterFieldCheck(const Type& (*type)(), FieldCheck check) {
    Checks().push_back({type, std::move(check)});
}

bool RunFieldChecks(const Object& object, const std::string& fieldsPointer, FileErrors& errors) {
    FieldProblems problems(errors, fieldsPointer);
    for (const Registered& registered : Checks()) {
        if (registered.type().Cast(&object) == nullptr) continue;
        try {
            registered.check(object, problems);
        } catch (const std::exception& error) {
            // A check that throws counts as a problem with the whole object, and the later checks
            // still run.
            problems.Add("", std::string("could not be checked: ") + error.what());
        }
    }
    return !problems.found();
}

}  // namespace Engine
