/*
 * Finds assets by address or label, loads them on first demand and shares the cached copy
 * afterwards. Direct, label and asynchronous loads all come down to LoadEntry, which reads through
 * AssetReader and fills the cache. The reader gets resolvers that lead back into this catalogue,
 * so loading a material or skeleton can load the textures or atlases it names. Asynchronous
 * requests wait in a list that a SceneLoads phase hook works off.
 */
#include "platform/assets/AssetCatalogue.h"

#include <filesystem>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Whether the catalogue's copy is the only owner of what the asset holds.
bool OnlyCatalogueHolds(const Asset& asset) {
    // Get returns a further owner, so the counts for `atlas` and `sprite` are one above what the
    // cache alone holds. An atlas of 3 sprites must show 4 owners of its texture: the sprites and
    // the atlas itself.
    if (auto atlas = asset.Get<SpriteAtlas>()) {
        if (atlas.use_count() != 2) return false;  // the cache and `atlas`
        for (const auto& s : atlas->sprites())
            if (s.use_count() != 1) return false;
        // Every sprite holds the texture too.
        return atlas->texture().use_count() == static_cast<long>(atlas->sprites().size()) + 1;
    }
    if (auto sprite = asset.Get<Sprite>()) return sprite.use_count() == 2 && sprite->texture.use_count() == 1;
    // The visitor takes the pointer by reference and adds no owner, so here 1 means the cache
    // alone.
    return std::visit([](const auto& p) { return p.use_count() == 1; }, asset.data);
}

}  // namespace

AssetCatalogue::AssetCatalogue(Runtime& runtime) : m_runtime(runtime) {
    // The resolvers and the phase hook capture `this`, so nothing may call them after the
    // catalogue is gone; the destructor removes the hook for that reason.
    m_resolvers.sprite = [this](std::string_view name) { return FindSprite(name); };
    m_resolvers.texture = [this](std::string_view address) { return LoadAs<Texture2D>(address); };
    m_resolvers.material = [this](std::string_view address) { return LoadAs<Material>(address); };
    m_resolvers.asset = [this](std::string_view address, std::type_index type) -> std::shared_ptr<void> {
        auto asset = Load(address);
        if (!asset) return nullptr;
        return std::visit(
            [&](const auto& p) -> std::shared_ptr<void> {
                using Held = typename std::decay_t<decltype(p)>::element_type;
                // The type must match exactly; a base class of the held type is refused. The
                // receiver gets a void pointer that still shares ownership and has to cast it back
                // to that same type.
                if (std::type_index(typeid(Held)) == type) return p;
                ReportWrongKind(*asset);
                return nullptr;
            },
            asset->data);
    };
    m_hook = m_runtime.OnPhase(FramePhase::SceneLoads, [this] { CompletePending(); });
}

AssetCatalogue::~AssetCatalogue() {
    m_runtime.RemovePhaseHook(m_hook);
}

bool AssetCatalogue::Configure(AssetRoots roots) {
    m_roots = std::move(roots);
    // An address may mean another file under the new roots. Assets held elsewhere live on through
    // their own pointers.
    m_cache.clear();
    m_index = CatalogueIndex::Read(m_roots);
    bool ok = m_index.has_value();
    // An empty index stands in for the unreadable one, so index() can always dereference it and
    // EnsureIndex does not try the file again on every call.
    if (!ok) m_index.emplace();
    return ok;
}

void AssetCatalogue::EnsureIndex() {
    if (!m_index) Configure(m_roots);
}

const CatalogueIndex& AssetCatalogue::index() {
    EnsureIndex();
    return *m_index;
}

bool AssetCatalogue::HasLabel(std::string_view label) {
    return !index().WithLabel(label).empty();
}

bool AssetCatalogue::HasAddress(std::string_view address) {
    return index().Find(address) != nullptr;
}

std::optional<Asset> AssetCatalogue::LoadEntry(const CatalogueEntry& entry) {
    auto cached = m_cache.find(entry.address);
    if (cached != m_cache.end()) return cached->second;
    auto asset = AssetReader(m_resolvers).Read(entry);
    // Only successes are cached, so a failed entry is read again the next time it is asked for.
    if (asset) m_cache.emplace(entry.address, *asset);
    return asset;
}

std::optional<Asset> AssetCatalogue::Load(std::string_view address) {
    if (const CatalogueEntry* entry = index().Find(address)) return LoadEntry(*entry);
    // Reached for names such as "atlas/sprite" that have no entry of their own. The sprite gets no
    // cache entry under this name; its atlas does.
    if (SpritePtr sprite = FindSprite(address)) return Asset{std::string(address), sprite};
    Log::Error("no asset at address " + std::string(address));
    return std::nullopt;
}

bool AssetCatalogue::LoadLabelInto(std::string_view label, std::vector<Asset>& out) {
    auto entries = index().WithLabel(label);
    if (entries.empty()) {
        Log::Error("no assets with label " + std::string(label));
        return false;
    }
    bool ok = true;
    // Goes on after a failure so that an asynchronous load can still hand over the rest. LoadLabel
    // drops the partial list, but what loaded stays cached.
    for (const CatalogueEntry* e : entries) {
        if (auto asset = LoadEntry(*e))
            out.push_back(std::move(*asset));
        else
            ok = false;
    }
    return ok;
}

std::optional<std::vector<Asset>> AssetCatalogue::LoadLabel(std::string_view label) {
    std::vector<Asset> assets;
    if (!LoadLabelInto(label, assets)) return std::nullopt;
    return assets;
}

SpritePtr AssetCatalogue::FindSprite(std::string_view name) {
    const CatalogueEntry* entry = index().Find(name);
    // A sprite entry with exactly this address comes first, and if it fails to load no atlas is
    // tried.
    if (entry && entry->kind == AssetKind::Sprite) {
        auto asset = LoadEntry(*entry);
        return asset ? asset->Get<Sprite>() : nullptr;
    }
    // Splits at the first slash: "hero/run/1" looks for sprite "run/1" in atlas "hero". An atlas
    // whose address contains a slash is therefore not reachable this way.
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const CatalogueEntry* atlasEntry = index().Find(name.substr(0, slash));
    if (!atlasEntry || atlasEntry->kind != AssetKind::Atlas) return nullptr;
    auto asset = LoadEntry(*atlasEntry);
    auto atlas = asset ? asset->Get<SpriteAtlas>() : nullptr;
    return atlas ? atlas->Find(name.substr(slash + 1)) : nullptr;
}

SpritePtr AssetCatalogue::LoadSprite(std::string_view name) {
    // Goes through the replaceable resolver, whereas Load calls FindSprite directly and ignores a
    // replacement.
    SpritePtr sprite = m_resolvers.sprite ? m_resolvers.sprite(name) : nullptr;
    if (!sprite) Log::Error("no sprite " + std::string(name));
    return sprite;
}

std::vector<SpritePtr> AssetCatalogue::LoadSprites(std::string_view atlasAddress) {
    auto atlas = LoadAs<SpriteAtlas>(atlasAddress);
    return atlas ? atlas->sprites() : std::vector<SpritePtr>{};
}

void AssetCatalogue::ReportWrongKind(const Asset& asset) const {
    Log::Error("asset " + asset.name + " is a " + std::string(AssetKindName(asset.kind())) +
               ", not what was asked for");
}

AssetLoadOperationPtr AssetCatalogue::LoadAsync(std::string address) {
    return Enqueue(std::move(address), false);
}

AssetLoadOperationPtr AssetCatalogue::LoadLabelAsync(std::string label) {
    return Enqueue(std::move(label), true);
}

AssetLoadOperationPtr AssetCatalogue::Enqueue(std::string key, bool label) {
    auto op = std::make_shared<AssetLoadOperation>(std::move(key));
    m_pending.push_back({op, label, m_runtime.time().frameCount});
    return op;
}

void AssetCatalogue::CompletePending() {
    long frame = m_runtime.time().frameCount;
    std::vector<Pending> due;
    // Due requests leave m_pending before any callback runs, because a callback may enqueue more
    // and so change the vector.
    std::erase_if(m_pending, [&](Pending& p) {
        // A request made in frame 10 is left alone for the rest of that frame and completes in
        // this phase once the count is 11 or higher.
        if (p.requestedFrame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Completion callbacks may ask for more; those wait for the next frame.
    for (auto& p : due) {
        const std::string& key = p.op->key();
        bool ok = false;
        if (p.label) {
            std::vector<Asset> loaded;
            ok = LoadLabelInto(key, loaded);
            // The assets are set before Complete so that callbacks find them, also when only part
            // of the label loaded.
            p.op->SetAssets(std::move(loaded));
        } else if (auto asset = Load(key)) {
            ok = true;
            p.op->SetAssets({std::move(*asset)});
        }
        p.op->Complete(ok);
    }
}

Node* AssetCatalogue::Instantiate(std::string_view address, Node* parent) {
    auto source = LoadAs<NodeTemplate>(address);
    if (!source) return nullptr;
    return Builder().Instantiate(*source, parent);
}

void AssetCatalogue::InstallSceneBuilder() {
    m_runtime.scenes().SetBuilder([this](const std::string& name, Scene& scene) {
        // The path is put together at each build, so a later Configure applies to the next scene:
        // root "data" and scene "Menu" give "data/scenes/Menu.json". Scene files are read
        // directly, without index or cache.
        std::string path = (std::filesystem::path(m_roots.assets) / "scenes" / (name + ".json")).string();
        auto bytes = AssetReader::ReadFile(path);
        if (!bytes) {
            Log::Error("no scene file " + path);
            return false;
        }
        auto source =
            NodeTemplate::Parse(name, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
        if (!source) return false;
        Builder().BuildScene(*source, scene);
        return true;
    });
}

void AssetCatalogue::SetSpriteResolver(std::function<SpritePtr(std::string_view)> resolver) {
    m_resolvers.sprite = std::move(resolver);
}

int AssetCatalogue::UnloadUnused() {
    int released = 0;
    // Releasing a skeleton or material can free the atlas or texture it used: repeat until stable.
    for (bool again = true; again;) {
        again = false;
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            if (it->second.kind() != AssetKind::Font && OnlyCatalogueHolds(it->second)) {
                it = m_cache.erase(it);
                ++released;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

}  // namespace platform
