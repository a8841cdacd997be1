#pragma once

#include <filesystem>
#include <iosfwd>

#include "App/Options.h"

namespace App {

// The level gallery for level designers: plays each level of the shipped
// level list headless just past its start, with every hint drawn, and writes
// one picture per level ("level-01.png", ...) and a contact sheet of all of
// them ("contact-sheet.png") into a folder. The runs keep their stored
// settings in a temporary folder, so the player's progress stays untouched.
class Gallery {
public:
    Gallery(const Options& options, const std::filesystem::path& content, std::ostream& out, std::ostream& errors);

    // Returns the process exit status.
    int Run();

private:
    const Options& options_;
    std::filesystem::path content_;
    std::ostream& out_;
    std::ostream& errors_;
};

}  // namespace App
