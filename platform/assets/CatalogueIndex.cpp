/*
 * Flattens the catalogue's JSON groups into one vector of entries and two maps, by address and by
 * label, that hold positions in that vector. Read parses the file and hands its groups in order to
 * ReadGroup, which expands folders and file lists into entries and passes each to Add, where both
 * maps are kept in step with the vector. A group with an unknown kind or root is logged and
 * skipped, and the groups after it are still read. Lookups return pointers into the vector, so
 * they hold only while the index lives and gains no entries.
 */
#include "platform/assets/CatalogueIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Written in lower case with the leading dot, because ReadGroup compares them with a lower-cased
// path extension. An empty list switches the filter off.
std::vector<std::string> DefaultExtensions(AssetKind kind) {
    switch (kind) {
        case AssetKind::Font:
            return {".ttf", ".ttc", ".otf"};
        case AssetKind::Sprite:
        case AssetKind::Texture:
            return {".png", ".jpg", ".jpeg"};
        case AssetKind::Text:
            return {};  // every file
        case AssetKind::Atlas:
        case AssetKind::Template:
        case AssetKind::Material:
        case AssetKind::Skeleton:
            return {".json"};
    }
    return {};
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so each char is taken as unsigned before the
    // call.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<CatalogueIndex> CatalogueIndex::Read(const AssetRoots& roots) {
    fs::path file = fs::path(roots.assets) / roots.catalogueFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("asset catalogue not found: " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = JsonValues::Parse(text.str(), file.string());
    if (!doc) return std::nullopt;
    const nlohmann::json* groups = JsonValues::RequireList(*doc, "groups", file.string());
    if (!groups) return std::nullopt;
    CatalogueIndex index;
    for (size_t i = 0; i < groups->size(); ++i) index.ReadGroup((*groups)[i], roots, i);
    return index;
}

void CatalogueIndex::ReadGroup(const nlohmann::json& group, const AssetRoots& roots, size_t index) {
    std::string where = "asset catalogue group " + std::to_string(index);
    auto kind = AssetKindFromName(JsonValues::StringOr(group, "kind"));
    if (!kind) {
        Log::Error(where + ": unknown kind \"" + JsonValues::StringOr(group, "kind") + "\"");
        return;
    }
    std::vector<std::string> labels;
    // "label" and "labels" add up: "label": "ui" with "labels": ["menu"] puts the group's entries
    // under both.
    if (auto label = JsonValues::StringOr(group, "label"); !label.empty()) labels.push_back(label);
    if (auto list = group.find("labels"); list != group.end() && list->is_array())
        for (const auto& l : *list)
            if (l.is_string()) labels.push_back(l.get<std::string>());
    std::string rootName = JsonValues::StringOr(group, "root", "assets");
    if (rootName != "assets" && rootName != "generated") {
        Log::Error(where + ": root must be \"assets\" or \"generated\"");
        return;
    }
    fs::path root = rootName == "assets" ? roots.assets : roots.generated;
    std::string family = JsonValues::StringOr(group, "family");

    auto entryFor = [&](fs::path path, std::string address) {
        CatalogueEntry e;
        // Without a given address the file name serves: "fonts/Title.ttf" becomes "Title".
        e.address = address.empty() ? path.stem().string() : std::move(address);
        e.kind = *kind;
        // Normalising is purely textual, but it lets Add see "a/../b.png" and "b.png" under one
        // root as the same file.
        e.path = (path.is_absolute() ? path : root / path).lexically_normal().string();
        e.labels = labels;
        e.family = family;
        return e;
    };

    if (auto folder = group.find("folder"); folder != group.end() && folder->is_string()) {
        fs::path dir = root / folder->get<std::string>();
        std::error_code ec;
        // Content arrives folder by folder: a group without its folder yet is simply empty.
        if (!fs::is_directory(dir, ec)) {
            Log::Info(where + ": no folder " + dir.string());
        } else {
            std::vector<std::string> extensions = DefaultExtensions(*kind);
            if (auto list = group.find("extensions"); list != group.end() && list->is_array()) {
                // A list in the group replaces the defaults rather than extending them, and an
                // empty one lets every file through. Items need their leading dot, as extension()
                // includes it; ".PNG" and ".png" mean the same.
                extensions.clear();
                for (const auto& x : *list)
                    if (x.is_string()) extensions.push_back(Lower(x.get<std::string>()));
            }
            std::vector<fs::path> found;
            // With the error code, a failure to open or advance the walk ends it instead of
            // throwing, and the files found so far are kept.
            for (auto it = fs::recursive_directory_iterator(dir, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                const fs::path& p = it->path();
                if (!it->is_regular_file() || p.filename().string().starts_with(".")) continue;
                std::string ext = Lower(p.extension().string());
                if (!extensions.empty() &&
                    std::find(extensions.begin(), extensions.end(), ext) == extensions.end())
                    continue;
                found.push_back(p);
            }
            // Directory order is unspecified. Sorting keeps entry positions stable between runs,
            // and also decides which of two files with the same stem gets the address.
            std::sort(found.begin(), found.end());
            for (auto& p : found) Add(entryFor(p, {}));
        }
    }
    // Not an alternative to "folder": a group may have both, and its folder's entries are then
    // added first.
    if (auto files = group.find("files"); files != group.end() && files->is_array()) {
        for (const auto& f : *files) {
            if (f.is_string()) {
                Add(entryFor(f.get<std::string>(), {}));
            } else if (f.is_object() && f.contains("path")) {
                auto e = entryFor(JsonValues::StringOr(f, "path"), JsonValues::StringOr(f, "address"));
                e.family = JsonValues::StringOr(f, "family", e.family);
                Add(std::move(e));
            } else {
                Log::Error(where + ": a file is a path or { \"path\", \"address\", \"family\" }");
            }
        }
    }
    // A declared label is known even while its folder is empty.
    for (const auto& l : labels) m_byLabel[l];
}

// The first entry to claim an address keeps it. If the same path and kind come again, only new
// labels are merged: an entry labelled "a" that returns with "b" ends up with both, still at its
// old position, and keeps its first family.
void CatalogueIndex::Add(CatalogueEntry entry) {
    auto it = m_byAddress.find(entry.address);
    if (it != m_byAddress.end()) {
        CatalogueEntry& existing = m_entries[it->second];
        if (existing.path != entry.path || existing.kind != entry.kind) {
            Log::Error("asset catalogue: address " + entry.address + " is taken by " + existing.path + "; " +
                       entry.path + " is left out");
            return;
        }
        for (const auto& l : entry.labels) {
            if (std::find(existing.labels.begin(), existing.labels.end(), l) != existing.labels.end())
                continue;
            existing.labels.push_back(l);
            m_byLabel[l].push_back(it->second);
        }
        return;
    }
    // The position has to be taken before the push, when the size equals the index the new entry
    // will get. The maps are filled first because the push moves the entry away.
    size_t i = m_entries.size();
    m_byAddress.emplace(entry.address, i);
    for (const auto& l : entry.labels) m_byLabel[l].push_back(i);
    m_entries.push_back(std::move(entry));
}

const CatalogueEntry* CatalogueIndex::Find(std::string_view address) const {
    auto it = m_byAddress.find(address);
    return it == m_byAddress.end() ? nullptr : &m_entries[it->second];
}

std::vector<const CatalogueEntry*> CatalogueIndex::WithLabel(std::string_view label) const {
    std::vector<const CatalogueEntry*> out;
    auto it = m_byLabel.find(label);
    if (it == m_byLabel.end()) return out;
    for (size_t i : it->second) out.push_back(&m_entries[i]);
    return out;
}

}  // namespace platform
