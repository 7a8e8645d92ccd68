/*
 * Keeps entries in insertion order in one vector and, from 12 entries on, a hash index of
 * positions into it. Lookups go through IndexOf, which picks the scan or the index; Set and Remove
 * keep the index in step with the vector.
 */
#include "data/FJSONDict.h"

#include <functional>

namespace {

size_t Hash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

ptrdiff_t FJSONDict::IndexOf(std::string_view key) const {
    if (m_index.empty()) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].first == key) return static_cast<ptrdiff_t>(i);
        }
        return -1;
    }
    // The index size is a power of two, so this mask does the work of a modulo.
    size_t mask = m_index.size() - 1;
    // Probing ends because the index is kept at least twice as large as the entry count, which
    // leaves empty slots to stop at.
    for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t entry = m_index[slot];
        if (entry == kEmpty) return -1;
        if (m_entries[entry].first == key) return entry;
    }
}

// Does not look for an equal key, so the caller must have ruled out a duplicate.
void FJSONDict::Insert(uint32_t entry) {
    size_t mask = m_index.size() - 1;
    size_t slot = Hash(m_entries[entry].first) & mask;
    while (m_index[slot] != kEmpty) slot = (slot + 1) & mask;
    m_index[slot] = entry;
}

void FJSONDict::Rebuild() {
    m_index.clear();
    if (m_entries.size() < kIndexFrom) return;
    // Doubles until at least half the slots are free: 12 entries get 32 slots, 17 entries need 34
    // and get 64.
    size_t capacity = 32;
    while (capacity < m_entries.size() * 2) capacity *= 2;
    m_index.assign(capacity, kEmpty);
    for (uint32_t i = 0; i < m_entries.size(); ++i) Insert(i);
}

void FJSONDict::Set(std::string key, Value value) {
    ptrdiff_t found = IndexOf(key);
    if (found >= 0) {
        m_entries[found].second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    if (m_entries.size() < kIndexFrom) return;
    // The 12th entry finds no index and builds one, the 13th to 16th are inserted, and the 17th
    // forces a larger one.
    if (m_index.size() < m_entries.size() * 2)
        Rebuild();
    else
        Insert(static_cast<uint32_t>(m_entries.size() - 1));
}

const FJSONDict::Value* FJSONDict::Find(std::string_view key) const {
    ptrdiff_t found = IndexOf(key);
    return found < 0 ? nullptr : &m_entries[found].second;
}

bool FJSONDict::Remove(std::string_view key) {
    ptrdiff_t found = IndexOf(key);
    if (found < 0) return false;
    m_entries.erase(m_entries.begin() + found);
    // Erasing moves later entries down one position, so the stored positions no longer hold; below
    // 12 entries this drops the index.
    Rebuild();
    return true;
}
