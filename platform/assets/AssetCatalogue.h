#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetLoadOperation.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/AssetResolvers.h"
#include "platform/assets/AssetRoots.h"
#include "platform/assets/CatalogueIndex.h"
#include "platform/assets/TemplateBuilder.h"

namespace platform {

class Node;
class Runtime;

// The runtime's assets by address and label (`Runtime::Current().Service<AssetCatalogue>()`).
// It reads the catalogue file under its roots on first use (see docs/templates.md for the
// format), loads assets on demand and keeps them until nothing else holds them and
// UnloadUnused runs. Asynchronous loads complete at the start of a later frame.
class AssetCatalogue {
public:
    explicit AssetCatalogue(Runtime& runtime);
    ~AssetCatalogue();
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    // Reads the catalogue under `roots` and forgets every cached asset; false (logged) when the
    // catalogue file cannot be read, which leaves the catalogue empty.
    bool Configure(AssetRoots roots);
    const AssetRoots& roots() const { return m_roots; }
    const CatalogueIndex& index();

    bool HasLabel(std::string_view label);
    bool HasAddress(std::string_view address);

    // --- now ---------------------------------------------------------------------------------
    // An address of the catalogue, or "atlas/sprite" for one sprite of an atlas.
    std::optional<Asset> Load(std::string_view address);
    // Nothing when the label is unknown, has no assets, or one of them fails to load.
    std::optional<std::vector<Asset>> LoadLabel(std::string_view label);
    // The payload when the address holds a T; logs otherwise.
    template <class T>
    std::shared_ptr<T> LoadAs(std::string_view address) {
        auto asset = Load(address);
        if (!asset) return nullptr;
        auto payload = asset->Get<T>();
        if (!payload) ReportWrongKind(*asset);
        return payload;
    }
    // "atlas/sprite", or the address of a single-image sprite.
    SpritePtr LoadSprite(std::string_view name);
    // The sprites of the atlas at `atlasAddress`, in its order.
    std::vector<SpritePtr> LoadSprites(std::string_view atlasAddress);

    // --- on a later frame --------------------------------------------------------------------
    AssetLoadOperationPtr LoadAsync(std::string address);
    AssetLoadOperationPtr LoadLabelAsync(std::string label);

    // --- templates and scenes ----------------------------------------------------------------
    // A copy of the template at `address` under `parent` (null: a root of the active scene).
    Node* Instantiate(std::string_view address, Node* parent);
    // A builder whose templates find their assets through this catalogue.
    TemplateBuilder Builder() const { return TemplateBuilder(m_resolvers); }
    // Makes the scene manager build scene <Name> from <assets>/scenes/<Name>.json.
    void InstallSceneBuilder();

    // How template fields find sprites, textures, materials and other assets.
    const AssetResolvers& resolvers() const { return m_resolvers; }
    // Replaces how sprite names are found (default: this catalogue's atlases and sprites).
    void SetSpriteResolver(std::function<SpritePtr(std::string_view)> resolver);

    // Releases cached assets that only the catalogue holds; returns how many. Fonts stay.
    int UnloadUnused();
    size_t cachedCount() const { return m_cache.size(); }

private:
    struct Pending {
        AssetLoadOperationPtr op;
        bool label{false};
        long requestedFrame{0};
    };

    void EnsureIndex();
    AssetLoadOperationPtr Enqueue(std::string key, bool label);
    void CompletePending();
    std::optional<Asset> LoadEntry(const CatalogueEntry& entry);
    // Appends what loads; false when the label is unknown or empty or something failed.
    bool LoadLabelInto(std::string_view label, std::vector<Asset>& out);
    SpritePtr FindSprite(std::string_view name);
    void ReportWrongKind(const Asset& asset) const;

    Runtime& m_runtime;
    AssetRoots m_roots;
    std::optional<CatalogueIndex> m_index;
    std::map<std::string, Asset, std::less<>> m_cache;
    AssetResolvers m_resolvers;
    std::vector<Pending> m_pending;
    int m_hook{0};
};

}  // namespace platform
