#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class FileErrors;
class Object;

// The problems a field check finds in one object read from a content file,
// each at the JSON path of a field below the object's "fields".
class FieldProblems {
public:
    FieldProblems(FileErrors& errors, std::string fieldsPointer)
        : errors_(errors), fieldsPointer_(std::move(fieldsPointer)) {}

    // A problem with `field` (empty: with the object as a whole).
    void Add(std::string_view field, std::string message);
    void Add(std::string_view field, std::size_t index, std::string message);
    bool found() const { return found_; }

private:
    FileErrors& errors_;
    std::string fieldsPointer_;
    bool found_ = false;
};

using FieldCheck = std::function<void(const Object&, FieldProblems&)>;

namespace detail {
void RegisterFieldCheck(const Type& (*type)(), FieldCheck check);
}

// Registers a check of the values the game relies on, for every object of
// type T (or derived) that the content loader builds: every asset, every
// component of a template or scene (instances with their overrides). A
// problem it reports refuses the file as any other content problem, so that
// --check-content and the game refuse the same content with the same
// messages. Call it from a static initialiser; returns true.
template <class T>
bool RegisterFieldCheck(void (*check)(const T&, FieldProblems&)) {
    detail::RegisterFieldCheck(&TypeOf<T>, [check](const Object& object, FieldProblems& problems) {
        check(*static_cast<const T*>(TypeOf<T>().Cast(&object)), problems);
    });
    return true;
}

// Runs the registered checks that apply to `object`, whose fields are at
// `fieldsPointer` in the file being read. Returns false when one found a problem.
bool RunFieldChecks(const Object& object, const std::string& fieldsPointer, FileErrors& errors);

}  // namespace Engine
