#include "Engine/Tweening/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"
#include "Engine/Tweening/Playback.h"

namespace Engine::Tweening {

namespace {

// Serials are unique for the process, so a handle from an earlier engine
// never matches a record of a later one.
std::uint64_t nextSerial = 1;

const Object* ContextOf(const detail::TweenRecord& record) {
    if (const EngineObject* target = record.accessor.target.get()) return target;
    return record.link.get();
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {}

TweenManager::~TweenManager() = default;

void TweenManager::AdvanceTweens() {
    const Clock& clock = runtime_.clock();
    if (needsSweep_) Sweep();
    advancing_ = true;
    // Tweens made during this pass (by callbacks) start with the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running_[i];
        detail::TweenRecord& entry = record(index);
        if (entry.dead || entry.nested) continue;
        const double delta = entry.unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
        try {
            detail::Advance(*this, index, delta);
        } catch (const std::exception& error) {
            Log::Error(std::string("Tween failed: ") + error.what(), ContextOf(entry));
            Kill(index);
        }
    }
    advancing_ = false;
    if (needsSweep_) Sweep();
}

std::uint32_t TweenManager::Create(detail::RecordKind kind) {
    if (freeSlots_.empty()) Grow();
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    detail::TweenRecord& entry = record(index);
    entry.serial = nextSerial++;
    entry.kind = kind;
    running_.push_back(index);
    return index;
}

detail::TweenRecord* TweenManager::Find(std::uint32_t index, std::uint64_t serial) {
    if (serial == 0 || index >= slotCount_) return nullptr;
    detail::TweenRecord& entry = record(index);
    if (entry.serial != serial || entry.dead) return nullptr;
    return &entry;
}

void TweenManager::Kill(std::uint32_t index) {
    // Released at the next sweep, so that killing tweens one by one costs
    // nothing per kill.
    MarkDead(index);
}

int TweenManager::Kill(const void* id) {
    if (id == nullptr) return 0;
    int killed = 0;
    for (std::uint32_t index = 0; index < slotCount_; ++index) {
        detail::TweenRecord& entry = record(index);
        if (entry.serial == 0 || entry.dead || entry.id != id) continue;
        MarkDead(index);
        ++killed;
    }
    if (killed > 0 && !advancing_) Sweep();
    return killed;
}

void TweenManager::KillAll() {
    for (const std::uint32_t index : running_) MarkDead(index);
    if (!advancing_) Sweep();
}

void TweenManager::Complete(std::uint32_t index) {
    detail::TweenRecord& entry = record(index);
    // Killed on its way to the end (by its own last write): a killed tween never completes.
    if (entry.dead) return;
    MarkDead(index);
    if (!entry.onComplete) return;
    // Moved out so that the callback may kill or create tweens freely.
    const std::function<void()> callback = std::move(entry.onComplete);
    callback();
}

void TweenManager::Detach(std::uint32_t index) {
    record(index).nested = true;
    needsSweep_ = true;
}

std::size_t TweenManager::PlayingCount() const {
    std::size_t count = 0;
    for (const std::uint32_t index : running_) {
        const detail::TweenRecord& entry = chunks_[index / kChunkSize][index % kChunkSize];
        if (!entry.dead && !entry.nested) ++count;
    }
    return count;
}

void TweenManager::Reserve(std::size_t count) {
    while (slotCount_ < count) Grow();
    running_.reserve(count);
}

void TweenManager::Grow() {
    chunks_.push_back(std::make_unique<detail::TweenRecord[]>(kChunkSize));
    freeSlots_.reserve(freeSlots_.size() + kChunkSize);
    // Handed out from the back: lowest index first.
    for (std::uint32_t i = kChunkSize; i-- > 0;) freeSlots_.push_back(slotCount_ + i);
    slotCount_ += kChunkSize;
    running_.reserve(slotCount_);
}

void TweenManager::MarkDead(std::uint32_t index) {
    detail::TweenRecord& entry = record(index);
    if (entry.serial == 0 || entry.dead) return;
    entry.dead = true;
    needsSweep_ = true;
    for (const detail::SequenceItem& item : entry.items) {
        if (item.record != detail::kNoRecord) MarkDead(item.record);
    }
}

void TweenManager::Sweep() {
    needsSweep_ = false;
    std::size_t kept = 0;
    for (const std::uint32_t index : running_) {
        detail::TweenRecord& entry = record(index);
        if (entry.dead && !entry.nested) Release(index);
        if (entry.serial != 0 && !entry.nested) running_[kept++] = index;
    }
    running_.resize(kept);
}

void TweenManager::Release(std::uint32_t index) {
    detail::TweenRecord& entry = record(index);
    for (const detail::SequenceItem& item : entry.items) {
        if (item.record != detail::kNoRecord) Release(item.record);
    }
    // The timeline keeps its capacity for the slot's next sequence.
    std::vector<detail::SequenceItem> items = std::move(entry.items);
    items.clear();
    entry = detail::TweenRecord{};
    entry.items = std::move(items);
    freeSlots_.push_back(index);
}

}  // namespace Engine::Tweening
