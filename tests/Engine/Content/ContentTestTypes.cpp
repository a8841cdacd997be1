/*
 * Supplies the content tests with files and makes their types known to the engine. The functions
 * find the fixtures in the source tree, fill a temporary folder and read a file back whole. The
 * registrations tie each type and its listed members to names in text, which is how content can
 * refer to them. Members left out of a registration stay plain C++ state.
 */
#include "ContentTestTypes.h"

#include <fstream>
#include <iterator>

#include "Engine/Reflection/TypeBuilder.h"
#include "Support/TempDirectory.h"

namespace ContentTests {

std::filesystem::path FixturesFolder() {
    return std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "Engine" / "Content" / "fixtures";
}

ContentFolder::ContentFolder() : root_(MakeTempDirectory("content")) {}

ContentFolder::~ContentFolder() {
    // With an error code, remove_all reports a file system failure there instead of throwing. An
    // exception leaving a destructor would end the whole test run.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void ContentFolder::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    // An output stream creates no folders, so a path such as "scenes/a.json" needs its parent made
    // first; folders that exist already are kept.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given. The unnamed stream closes at the end of this
    // statement, so the text can be read back once Write returns.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Throwing with the path keeps a file that cannot be opened from passing for an empty one.
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace ContentTests

ENGINE_REGISTER_TYPE(ContentTests::Mood, "ContentTests.Mood")
    .Value("Calm", ContentTests::Mood::Calm)
    .Value("Angry", ContentTests::Mood::Angry)
    .Value("Sleepy", ContentTests::Mood::Sleepy);
ENGINE_REGISTER_TYPE(ContentTests::PinPair, "ContentTests.PinPair")
    .Field("Pin0", &ContentTests::PinPair::Pin0)
    .Field("Pin1", &ContentTests::PinPair::Pin1)
    .Field("weight", &ContentTests::PinPair::weight);
// awakened and restarts are left out: the type's own methods change them, not content.
ENGINE_REGISTER_TYPE(ContentTests::Probe, "ContentTests.Probe")
    .Base<Engine::ScriptedComponent>()
    .Field("value", &ContentTests::Probe::value)
    .Field("other", &ContentTests::Probe::other)
    .Method("Restart", &ContentTests::Probe::Restart);
ENGINE_REGISTER_TYPE(ContentTests::Solo, "ContentTests.Solo").Base<Engine::ScriptedComponent>().DisallowMultiple();
ENGINE_REGISTER_TYPE(ContentTests::Tuning, "ContentTests.Tuning")
    .Base<Engine::ConfigurationAsset>()
    .Field("speed", &ContentTests::Tuning::speed)
    .Field("count", &ContentTests::Tuning::count)
    .Field("next", &ContentTests::Tuning::next)
    .Field("spawn", &ContentTests::Tuning::spawn);
// Hidden is private in the class, so taking its address here relies on the ENGINE_REFLECT line
// there; its registration is marked private as well.
ENGINE_REGISTER_TYPE(ContentTests::Everything, "ContentTests.Everything")
    .Base<Engine::ScriptedComponent>()
    .Field("flag", &ContentTests::Everything::flag)
    .Field("count", &ContentTests::Everything::count)
    .Field("ratio", &ContentTests::Everything::ratio)
    .Field("label", &ContentTests::Everything::label)
    .Field("mood", &ContentTests::Everything::mood)
    .Field("v2", &ContentTests::Everything::v2)
    .Field("v3", &ContentTests::Everything::v3)
    .Field("v4", &ContentTests::Everything::v4)
    .Field("turn", &ContentTests::Everything::turn)
    .Field("tint", &ContentTests::Everything::tint)
    .Field("tint32", &ContentTests::Everything::tint32)
    .Field("area", &ContentTests::Everything::area)
    .Field("probe", &ContentTests::Everything::probe)
    .Field("object", &ContentTests::Everything::object)
    .Field("spot", &ContentTests::Everything::spot)
    .Field("tuning", &ContentTests::Everything::tuning)
    .Field("prefab", &ContentTests::Everything::prefab)
    .Field("spawn", &ContentTests::Everything::spawn)
    .Field("pair", &ContentTests::Everything::pair)
    .Field("numbers", &ContentTests::Everything::numbers)
    .Field("pairs", &ContentTests::Everything::pairs)
    .Field("names", &ContentTests::Everything::names)
    .Field("probes", &ContentTests::Everything::probes)
    .Field("clicked", &ContentTests::Everything::clicked)
    .Method("Take", &ContentTests::Everything::Take)
    .Method("Hidden", &ContentTests::Everything::Hidden, Engine::Access::Private);
