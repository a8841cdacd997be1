#pragma once

#include <string_view>

namespace Kestrow::FSA::Components::Easy {

// Folder names of the automaton's entries in the authoring tool's menus.
struct FsaMenu {
    FsaMenu() = delete;
    static constexpr std::string_view RootFolder = "Easy FSA";
    static constexpr std::string_view CustomRootFolder = "Easy FSA/Extensions";
};

}  // namespace Kestrow::FSA::Components::Easy
