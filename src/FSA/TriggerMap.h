#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Kestrow::FSA::detail {

// A map from trigger to value for the few triggers one state reacts on: a
// flat list searched by equality, which for a handful of entries beats
// hashing (no bucket arithmetic, one cache line). Keeps insertion order.
template <class K, class V>
class TriggerMap {
public:
    using Entries = std::vector<std::pair<K, V>>;
    using const_iterator = typename Entries::const_iterator;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    bool empty() const { return _entries.empty(); }

    const_iterator find(const K& key) const {
        const_iterator entry = _entries.begin();
        while (entry != _entries.end() && !(entry->first == key)) ++entry;
        return entry;
    }
    bool contains(const K& key) const { return find(key) != end(); }

    void insert_or_assign(const K& key, V value) {
        auto found = std::find_if(_entries.begin(), _entries.end(), [&key](const auto& entry) { return entry.first == key; });
        if (found != _entries.end()) {
            found->second = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
        }
    }
    void erase(const K& key) {
        std::erase_if(_entries, [&key](const auto& entry) { return entry.first == key; });
    }
    void clear() { _entries.clear(); }

private:
    Entries _entries;
};

}  // namespace Kestrow::FSA::detail
