#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Rows by id, walked in the order the ids were first added; the first row of an id stays.
template <class T>
class OrderedIdMap {
public:
    using Ptr = std::shared_ptr<T>;
    using Entry = std::pair<int, Ptr>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // False, leaving the map as it is, when the id is there already.
    bool TryAdd(int id, Ptr row) {
        if (!m_index.emplace(id, m_entries.size()).second) return false;
        m_entries.emplace_back(id, std::move(row));
        return true;
    }
    Ptr Get(int id) const {
        auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : m_entries[it->second].second;
    }
    bool ContainsKey(int id) const { return m_index.count(id) > 0; }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, size_t> m_index;
};
