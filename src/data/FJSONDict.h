#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FJSONObject;

// The members of a JSON object in the order they were first added. A member holding JSON null
// has a null value. Small objects are searched in place; larger ones keep a hash index.
class FJSONDict {
public:
    using Value = std::shared_ptr<FJSONObject>;
    using Entry = std::pair<std::string, Value>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Replaces the value of an existing key where it stands, or adds the key at the end.
    void Set(std::string key, Value value);
    // The slot of a key, or nullptr when the key is absent.
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const Entry& at(size_t index) const { return m_entries[index]; }
    void reserve(size_t n) { m_entries.reserve(n); }

private:
    static constexpr size_t kIndexFrom = 12;
    static constexpr uint32_t kEmpty = UINT32_MAX;

    ptrdiff_t IndexOf(std::string_view key) const;
    void Rebuild();
    void Insert(uint32_t entry);

    std::vector<Entry> m_entries;
    // Open addressing over entry positions; empty while the object is small.
    std::vector<uint32_t> m_index;
};
