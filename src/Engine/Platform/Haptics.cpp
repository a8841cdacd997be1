/*
 * Records each haptic pulse played, with the game time and frame, in a subsystem of the current
 * runtime. Play, played and ClearRecord all reach that one record through Record, so they need a
 * current runtime and see the pulses of that runtime alone. The end of the file registers the
 * pulse types by name for reflection.
 */
#include "Engine/Platform/Haptics.h"

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

namespace {

// The pulses played, newest last. It keeps at most kKept, dropping the older
// half when full, so that playing never allocates once the record exists.
constexpr std::size_t kKept = 1024;

struct HapticsRecord : Subsystem {
    explicit HapticsRecord(Runtime&) { played.reserve(kKept); }
    std::vector<HapticRecord> played;
};

HapticsRecord& Record() { return Current().GetSubsystem<HapticsRecord>(); }

}  // namespace

void Haptics::Play(HapticType type, HapticOptions options) {
    if (type == HapticType::None) return;
    std::vector<HapticRecord>& played = Record().played;
    // With 1024 pulses held, the oldest 512 go at once and the new one becomes number 513, so the
    // remaining entries are shifted once per 512 plays instead of on each play. Positions a caller
    // kept from played() no longer match after this.
    if (played.size() == kKept) played.erase(played.begin(), played.begin() + kKept / 2);
    played.push_back(HapticRecord{type, options, Time::time(), Time::frameCount()});
    // Testing the level first saves building the string. It also keeps the line from added sinks,
    // which otherwise receive entries of every level.
    if (Log::MinimumLevel() <= LogLevel::Debug) Log::Debug("haptic " + std::string(Name(type)));
}

const std::vector<HapticRecord>& Haptics::played() { return Record().played; }

void Haptics::ClearRecord() { Record().played.clear(); }

std::string_view Haptics::Name(HapticType type) {
    switch (type) {
    case HapticType::Selection: return "Selection";
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::HeavyImpact: return "HeavyImpact";
    case HapticType::RigidImpact: return "RigidImpact";
    case HapticType::SoftImpact: return "SoftImpact";
    case HapticType::None: return "None";
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer.
    return "None";
}

}  // namespace Engine

// The names are the same strings that Name returns; a new pulse type needs an entry in both
// places.
ENGINE_REGISTER_TYPE(Engine::HapticType, "Engine.HapticType")
    .Value("Selection", Engine::HapticType::Selection)
    .Value("Success", Engine::HapticType::Success)
    .Value("Warning", Engine::HapticType::Warning)
    .Value("Failure", Engine::HapticType::Failure)
    .Value("LightImpact", Engine::HapticType::LightImpact)
    .Value("MediumImpact", Engine::HapticType::MediumImpact)
    .Value("HeavyImpact", Engine::HapticType::HeavyImpact)
    .Value("RigidImpact", Engine::HapticType::RigidImpact)
    .Value("SoftImpact", Engine::HapticType::SoftImpact)
    .Value("None", Engine::HapticType::None);
