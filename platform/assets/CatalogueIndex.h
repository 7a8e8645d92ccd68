#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetRoots.h"

namespace platform {

// One file the catalogue can load.
struct CatalogueEntry {
    std::string address;
    AssetKind kind{AssetKind::Text};
    std::string path;
    std::vector<std::string> labels;
    std::string family;  // fonts: the family texts name
};

// The catalogue file read into addresses and labels. Groups name a kind, one or more labels and
// a folder (every matching file below it, in path order) or a list of files; an asset's address
// is its file name without the extension unless the list gives one.
class CatalogueIndex {
public:
    // Logs and yields nothing when the catalogue file is missing or malformed.
    static std::optional<CatalogueIndex> Read(const AssetRoots& roots);

    const CatalogueEntry* Find(std::string_view address) const;
    // Entries of the label, in catalogue order; empty when it is unknown.
    std::vector<const CatalogueEntry*> WithLabel(std::string_view label) const;
    bool HasLabel(std::string_view label) const { return m_byLabel.find(label) != m_byLabel.end(); }
    const std::vector<CatalogueEntry>& entries() const { return m_entries; }

private:
    void ReadGroup(const nlohmann::json& group, const AssetRoots& roots, size_t index);
    void Add(CatalogueEntry entry);

    std::vector<CatalogueEntry> m_entries;
    std::map<std::string, size_t, std::less<>> m_byAddress;
    std::map<std::string, std::vector<size_t>, std::less<>> m_byLabel;
};

}  // namespace platform
