/*
 * Plays the levels one after another, each in a headless session of its own, and keeps the last
 * frame of each for the sheet. How many levels there are is learnt on the way: the driver inside
 * the first session writes the number into the variable that bounds the loop in Run. A session
 * that fails to begin or finishes with an error ends the whole gallery, and the pictures already
 * written stay in the folder.
 */
#include "App/Gallery.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "App/ContactSheet.h"
#include "App/PointerDriver.h"
#include "App/Session.h"
#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/PngFile.h"

namespace App {
namespace {

// Frames played before the picture: the built-in bands have drawn together.
constexpr int kFramesBeforePicture = 80;
// Seconds after the start at which the hints are drawn.
constexpr double kShowHintsAt = 0.2;
constexpr int kSheetColumns = 6;
constexpr int kSheetShrink = 4;

// Draws every hint of the running level once, and notes how many levels the
// level list holds. It moves no pointer.
class HintShower : public PointerDriver {
public:
    // Keeps a reference to the caller's counter, which must outlive the session that owns this
    // driver.
    explicit HintShower(int& levelCount) : levelCount_(levelCount) {}

    void PushDue(double time, Engine::PointerQueue&) override {
        // While no level manager exists, shown_ stays false and the next call tries again.
        if (shown_ || time < kShowHintsAt) return;
        const std::vector<Core::Levels::LevelManager*> managers = Engine::FindObjectsOfType<Core::Levels::LevelManager>();
        if (managers.empty()) return;
        // Set before the hints are looked up, so a level without hints is not tried again.
        shown_ = true;
        levelCount_ = managers.front()->LevelCount();
        Core::Levels::LevelHints* hints = managers.front()->LevelHints();
        if (hints == nullptr) return;
        // Each hint shown is charged from the stock: give the stock beforehand,
        // so the picture's hint button shows the count a player starts with.
        hints->SetHints(hints->AvailableHints() + static_cast<int>(hints->Hints().size()));
        for (std::size_t index = 0; index < hints->Hints().size(); ++index) {
            hints->ShowHintByIndex(static_cast<int>(index));
        }
    }

private:
    int& levelCount_;
    bool shown_ = false;
};

// A fresh folder under the system's temporary folder, removed with this.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "elastica-gallery-XXXXXX").string();
        // The call replaces the X letters inside the string itself, which is why the string
        // becomes the path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder for the gallery");
        path_ = pattern;
    }
    // The error code keeps a failed removal from throwing out of the destructor.
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The padding keeps names in level order when sorted as text: 3 gives "level-03.png", which comes
// before "level-10.png".
std::string PictureName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.png", level);
    return name;
}

}  // namespace

Gallery::Gallery(const Options& options, const std::filesystem::path& content, std::ostream& out, std::ostream& errors)
    : options_(options), content_(content), out_(out), errors_(errors) {}

int Gallery::Run() {
    const std::filesystem::path folder = *options_.gallery;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        errors_ << "elastica: cannot make the gallery folder " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    // Lives outside the loop, so it outlasts the sessions that store data in it and is removed on
    // whichever return is taken.
    const TemporaryFolder data;
    ContactSheet sheet(kSheetColumns, kSheetShrink);
    // Starts at 1 so that level 0 is played at all; that run then sets the real count. With 20
    // levels the loop goes on to level 19; if no manager turns up, it ends after one picture.
    int levelCount = 1;
    for (int level = 0; level < levelCount; ++level) {
        // Starts from the caller's options each time, then overrides what could change the picture
        // or end the run at another frame.
        Options run = options_;
        run.headless = true;
        run.autoplay = false;
        run.holdFire = false;
        run.inputScript.reset();
        run.seconds.reset();
        run.frames = kFramesBeforePicture;
        run.screenshotFrame.reset();
        run.level = level;
        // Levels count from 0 and picture names from 1, so level 0 is written as "level-01.png".
        run.screenshot = folder / PictureName(level + 1);
        // A folder per level, so that settings stored by one run do not reach the next.
        run.dataDirectory = data.path() / std::to_string(level);
        std::vector<std::unique_ptr<PointerDriver>> drivers;
        drivers.push_back(std::make_unique<HintShower>(levelCount));
        // Collects the session's normal output, which is dropped; its errors still go to the
        // caller's stream.
        std::ostringstream runOutput;
        Session session(run, content_, runOutput, errors_, std::move(drivers));
        if (!session.Begin()) return 1;
        while (session.Frame()) {
        }
        if (const int status = session.Finish(); status != 0) return status;
        sheet.Add(session.LastFrame());
        out_ << "gallery: " << run.screenshot->string() << "\n";
    }
    const std::filesystem::path sheetFile = folder / "contact-sheet.png";
    Engine::PngFile::Write(sheet.Compose(), sheetFile);
    out_ << "gallery: " << sheetFile.string() << " (" << sheet.count() << " levels)\n";
    return 0;
}

}  // namespace App
