/*
 * Loads the catalogue's assets by label and keeps them in dictionaries by name, from which the
 * getters then answer without waiting. Init empties the dictionaries, and PreLoad starts the
 * routine that fills them stage by stage, updating count and tip as it goes. A getter finds an
 * asset only once its stage has finished. Sprites share one dictionary under "atlas/name" keys,
 * and the yard's templates have their own, which can be released and loaded again separately.
 */
#include "framework/ResourcesManager.h"

#include <set>
#include <utility>

#include "data/FString.h"
#include "data/FileUtil.h"
#include "data/Lang.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Preferences.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ResourcesManager);

// The data room's file helpers read the built-in templates' pictures from here.
[[maybe_unused]] static const bool s_shippedPicturesRegistered =
    (FileUtil::SetShippedPictures(&ResourcesManager::GetImageData), true);

namespace {

// What was loaded belongs to the runtime whose catalogue loaded it.
[[maybe_unused]] const bool kDictionariesReset = Runtime::AddReset([] {
    ResourcesManager::fontDictionary.clear();
    ResourcesManager::spriteDictionary.clear();
    ResourcesManager::textureDictionary.clear();
    ResourcesManager::templateDictionary.clear();
    ResourcesManager::imageData.clear();
    ResourcesManager::prefabDictionary.clear();
    ResourcesManager::materialDictionary.clear();
    ResourcesManager::yardDictionary.clear();
    ResourcesManager::loadedYardScene = 0;
});

template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view key) {
    // Looks up with find rather than operator[], so a miss adds no entry; it returns an empty
    // value, which is null for the pointer types kept here.
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Loads a label (or the one asset at an address) and keeps every asset of kind T by its name.
template <class T, class Dict>
Routine LoadInto(AsyncOperationPtr request, Dict& dictionary) {
    // The dictionary is held by reference across the wait, so it must outlive the load.
    co_await request;
    auto op = std::static_pointer_cast<AssetLoadOperation>(request);
    // A failed load leaves the dictionary as it was.
    if (!op->succeeded()) co_return;
    for (auto& a : op->assets())
        if (auto payload = a.Get<T>()) dictionary[a.name] = payload;
}

// The text to remove must not be empty: it would be found at 0 every time and the loop would never
// end. "title_zh" without "_zh" is "title".
std::string ReplaceAll(std::string text, std::string_view what) {
    size_t at;
    while ((at = text.find(what)) != std::string::npos) text.erase(at, what.size());
    return text;
}

}  // namespace

AssetCatalogue& ResourcesManager::Catalogue() {
    // Asked for on each call, so it is the catalogue of the runtime that is current now.
    return Runtime::Current().Service<AssetCatalogue>();
}

void ResourcesManager::Init() {
    fontDictionary.clear();
    spriteDictionary.clear();
    textureDictionary.clear();
    configDictionary.clear();
    templateDictionary.clear();
    imageData.clear();
    prefabDictionary.clear();
    materialDictionary.clear();
    yardDictionary.clear();
    loadedYardScene = 0;
    // The last stage sets count to 100, which equals this total.
    total = 100.0f;
}

void ResourcesManager::PreLoad() {
    // Returns at once; the loading goes on in the routine.
    StartRoutine(CR_PreLoadAssets(), "CR_PreLoadAssets");
}

Routine ResourcesManager::CR_PreLoadAssets() {
    // The code is copied once, so the texture stage uses the language that was set when loading
    // began.
    const std::string langCode = Lang::CurLangCode();
    auto& catalogue = Catalogue();

    // The counts are fixed marks set when a stage begins, not a measure of what has been loaded.
    count = 0;
    co_await LoadInto<FontAsset>(catalogue.LoadLabelAsync("font"), fontDictionary);

    count = 10;
    tip = Lang::Tran("loading_assets");
    {
        auto op = catalogue.LoadLabelAsync("atlas");
        co_await op;
        if (op->succeeded()) {
            // Remembers which sprites already have a key. One that turns up in a second atlas is
            // then kept only under the first.
            std::set<const Sprite*> stored;
            for (auto& [key, sprite] : spriteDictionary) stored.insert(sprite.get());
            std::vector<std::string> atlases;
            for (auto& a : op->assets())
                if (a.Get<SpriteAtlas>()) atlases.push_back(a.name);
            // One atlas at a time: the sprites of the asset addressed by the atlas's name.
            for (auto& atlasName : atlases) {
                auto sprites = catalogue.LoadAsync(atlasName);
                co_await sprites;
                // One atlas that fails to load does not stop the others.
                if (!sprites->succeeded()) continue;
                for (auto& a : sprites->assets()) {
                    auto atlas = a.Get<SpriteAtlas>();
                    if (!atlas) continue;
                    for (auto& sprite : atlas->sprites()) {
                        if (!stored.insert(sprite.get()).second) continue;
                        // GetSprite builds the same key, for example
                        // "Accountbook_Kind/Pic_Wallet_Cash", so the two must change together.
                        spriteDictionary[atlasName + "/" + sprite->name] = sprite;
                    }
                }
            }
        }
    }

    count = 20;
    tip = Lang::Tran("loading_background");
    {
        auto op = catalogue.LoadLabelAsync("background");
        co_await op;
        if (op->succeeded())
            for (auto& a : op->assets()) {
                SpritePtr sprite = a.Get<Sprite>();
                // A background may arrive as a plain texture; it is wrapped in a sprite covering
                // all of it, so that GetSprite serves both kinds.
                if (!sprite)
                    if (auto texture = a.Get<Texture2D>()) sprite = Sprite::Whole(texture, a.name);
                if (sprite) spriteDictionary["background/" + a.name] = sprite;
            }
    }

    count = 30;
    tip = Lang::Tran("loading_texture");
    {
        auto op = catalogue.LoadLabelAsync("texture");
        co_await op;
        if (op->succeeded()) {
            // Any code without "zh" takes the "_en" pictures.
            bool chinese = langCode.find("zh") != std::string::npos;
            for (auto& a : op->assets()) {
                auto texture = a.Get<Texture2D>();
                if (!texture) continue;
                if (a.name.find("_zh") != std::string::npos) {
                    // The mark is removed from the key, so callers ask for "title" in every
                    // language. The picture for the other language is skipped, as both would land
                    // on the same key.
                    if (chinese) textureDictionary[ReplaceAll(a.name, "_zh")] = texture;
                } else if (a.name.find("_en") != std::string::npos) {
                    if (!chinese) textureDictionary[ReplaceAll(a.name, "_en")] = texture;
                } else {
                    textureDictionary[a.name] = texture;
                }
            }
        }
    }

    count = 40;
    tip = Lang::Tran("loading_config");
    // The config is loaded from a single address, not by label.
    co_await LoadInto<TextAsset>(catalogue.LoadAsync("config"), configDictionary);

    count = 50;
    tip = Lang::Tran("loading_template");
    co_await LoadInto<TextAsset>(catalogue.LoadLabelAsync("template"), templateDictionary);

    count = 60;
    tip = Lang::Tran("loading_image");
    co_await LoadInto<TextAsset>(catalogue.LoadLabelAsync("imageData"), imageData);

    count = 70;
    co_await LoadInto<NodeTemplate>(catalogue.LoadLabelAsync("prefab"), prefabDictionary);

    count = 80;
    co_await LoadInto<Material>(catalogue.LoadLabelAsync("material"), materialDictionary);

    count = 90;
    tip = Lang::Tran("loading_yard");
    {
        int scene = Preferences::Get().GetInt("YardScene", 0);
        // A stored 0, which is also the default when nothing is saved, means yard 1.
        co_await LoadYardScene(scene == 0 ? 1 : scene);
    }

    count = 100;
}

Routine ResourcesManager::LoadYardScene(int scene) {
    // Scene 2 loads the label "yard2". New entries are added to those already present; ReleaseYard
    // is what empties the dictionary.
    co_await LoadInto<NodeTemplate>(Catalogue().LoadLabelAsync("yard" + std::to_string(scene)),
                                    yardDictionary);
    loadedYardScene = scene;
}

void ResourcesManager::ReleaseYard() {
    // Cleared before the unload, so that the dictionary no longer holds the templates when the
    // catalogue looks for unused ones.
    yardDictionary.clear();
    loadedYardScene = 0;
    Catalogue().UnloadUnused();
}

// The name is taken by value because the routine can outlive the caller's string. The loaded asset
// is not put in a dictionary, so the getters do not see it.
Routine ResourcesManager::CR_LoadAsset(std::string name) {
    auto op = Catalogue().LoadAsync(std::move(name));
    co_await op;
}

SpritePtr ResourcesManager::GetSprite(std::string_view alats, std::string_view name) {
    // An empty name is logged as information and a sprite that is not found as an error; the
    // result is null for both.
    if (name.empty()) {
        Log::Info("sprite name is null");
        return nullptr;
    }
    std::string key = std::string(alats) + "/" + std::string(name);
    if (auto sprite = Find(spriteDictionary, key)) return sprite;
    Log::Error("can not find sprite " + key);
    return nullptr;
}

TexturePtr ResourcesManager::GetTexture(std::string_view name) {
    if (auto texture = Find(textureDictionary, name)) return texture;
    Log::Error("can not find texture " + std::string(name));
    return nullptr;
}

MaterialPtr ResourcesManager::GetMaterial(std::string_view name) {
    if (auto material = Find(materialDictionary, name)) return material;
    Log::Error("can not find material " + std::string(name));
    return nullptr;
}

FontAssetPtr ResourcesManager::GetFont(std::string_view name) {
    if (auto font = Find(fontDictionary, name)) return font;
    // A missing font, config or template is logged as information, while a missing texture or
    // material is an error.
    Log::Info("can not find font " + std::string(name));
    return nullptr;
}

TextAssetPtr ResourcesManager::GetConfigAsset(std::string_view name) const {
    if (auto config = Find(configDictionary, name)) return config;
    Log::Info(FString::Format("config{0} not loaded ", name));
    return nullptr;
}

TextAssetPtr ResourcesManager::GetTemplate(std::string_view name) {
    if (auto asset = Find(templateDictionary, name)) return asset;
    Log::Info(FString::Format("template {0} not loaded ", name));
    return nullptr;
}

TextAssetPtr ResourcesManager::GetImageData(std::string_view name) {
    // A miss gives null without a log line, unlike the other getters.
    return Find(imageData, name);
}

NodeTemplatePtr ResourcesManager::GetYardItem(std::string_view name) {
    if (auto item = Find(yardDictionary, name)) return item;
    Log::Info(FString::Format("<color=#FF0000>庭院资源 {0} 未找到，请检查配置表或者资源 </color>", name));
    return nullptr;
}

NodeTemplatePtr ResourcesManager::GetPrefab(std::string_view name) {
    if (auto prefab = Find(prefabDictionary, name)) return prefab;
    Log::Error("can not find prefab " + std::string(name));
    return nullptr;
}

NodeTemplatePtr ResourcesManager::GetPrefabAsset(std::string_view name) {
    if (auto prefab = Find(prefabDictionary, name)) return prefab;
    // Differs from GetPrefab only in logging a miss as information, which suits a caller that can
    // do without the prefab.
    Log::Info("prefab " + std::string(name) + " not loaded");
    return nullptr;
}

// Checks the template's data without building it. Only the first root counts, and the type must
// equal className exactly; components on child nodes are not looked at.
bool ResourcesManager::RootHasComponent(const NodeTemplate& prefab, std::string_view className) {
    if (prefab.roots().empty()) return false;
    const auto& root = prefab.roots().front();
    auto it = root.find("components");
    if (it == root.end() || !it->is_array()) return false;
    for (auto& component : *it)
        if (component.is_object() && component.value("type", "") == className) return true;
    return false;
}

Node* ResourcesManager::InstantiateTemplate(const NodeTemplate& prefab, Node* parent) {
    return Catalogue().Builder().Instantiate(prefab, parent);
}

void ResourcesManager::ReportMissingPrefab(std::string_view className) {
    Log::Error("no panel template with a " + std::string(className) + " component: add the template " +
               std::string(className) + " to the asset catalogue (label \"prefab\")");
}

Node* ResourcesManager::Instantiate(std::string_view name, Node* parent) {
    auto prefab = GetPrefab(name);
    // Null when the prefab is missing; GetPrefab has logged it by then.
    return prefab ? InstantiateTemplate(*prefab, parent) : nullptr;
}

SpritePtr ResourcesManager::GetWalletSprite(int index) {
    // These are lookup keys, so their spelling has to match the sprite names in the atlas.
    static const char* kWallets[] = {"Pic_Wallet_Cash",     "Pic_Wallet_Card",       "Pic_Wallrt_Wechat",
                                     "Pic_Wallrt_Zhifubao", "Pic_Wallet_Creditcard", "Pic_Wallet_Huabei",
                                     "Pic_Wallet_Lending",  "Pic_Wallet_Repayment"};
    // The limit is the length of the table above and has to grow with it.
    if (index < 0 || index >= 8) return nullptr;
    return GetSprite("Accountbook_Kind", kWallets[index]);
}

// Finds the atlas from the rarity that follows the prefix in the name. "PhotoFrameSR01" with
// prefix "PhotoFrame" fails on N and R, matches SR and gives "PhotoFrame_UI_SR".
std::string ResourcesManager::RarityAtlas(std::string_view name, std::string_view prefix,
                                          std::string_view atlasPrefix) {
    // Testing R before SR and SSR does no harm, because the probe includes the prefix:
    // "PhotoFrameSSR" contains neither "PhotoFrameR" nor "PhotoFrameSR".
    for (const char* rarity : {"N", "R", "SR", "SSR"}) {
        std::string probe = std::string(prefix) + rarity;
        // The probe may stand anywhere in the name, so "ColorBrushR1" also matches the prefix
        // "Brush"; the caller has to choose the right getter.
        if (name.find(probe) != std::string_view::npos) return std::string(atlasPrefix) + rarity;
    }
    return {};
}

SpritePtr ResourcesManager::GetPhotoFrameUISprite(std::string_view name) {
    std::string atlas = RarityAtlas(name, "PhotoFrame", "PhotoFrame_UI_");
    // A name without a known rarity gives null before any lookup, so nothing is logged for it.
    return atlas.empty() ? nullptr : GetSprite(atlas, name);
}

SpritePtr ResourcesManager::GetBrushUISprite(std::string_view name) {
    std::string atlas = RarityAtlas(name, "Brush", "Brush_UI_");
    return atlas.empty() ? nullptr : GetSprite(atlas, name);
}

SpritePtr ResourcesManager::GetColorBrushUISprite(std::string_view name) {
    std::string atlas = RarityAtlas(name, "ColorBrush", "ColorBrush_UI_");
    return atlas.empty() ? nullptr : GetSprite(atlas, name);
}

TexturePtr ResourcesManager::GetBrushTexture(std::string_view name) {
    std::string atlas = RarityAtlas(name, "Brush", "Brush_");
    // The brush pictures sit in "Brush_" atlases, apart from the "Brush_UI_" ones. Every call
    // makes a new texture, so a caller that needs it often should keep it.
    return atlas.empty() ? nullptr : SpriteToTexture(GetSprite(atlas, name));
}

TexturePtr ResourcesManager::GetColorBrushTexture(std::string_view name) {
    std::string atlas = RarityAtlas(name, "ColorBrush", "ColorBrush_");
    return atlas.empty() ? nullptr : SpriteToTexture(GetSprite(atlas, name));
}

TexturePtr ResourcesManager::GetTapeTexture(std::string_view atlas, std::string_view name) {
    return SpriteToTexture(GetSprite(atlas, name));
}

// Cuts the sprite's rectangle out of its atlas into a texture of its own, for uses that need the
// picture alone. A null sprite, or one without a texture, gives null, so the getters can pass on a
// failed lookup unchecked.
TexturePtr ResourcesManager::SpriteToTexture(const SpritePtr& sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
    auto out = Texture2D::Create(w, h);
    out->name = sprite->name;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out->SetPixel32(x, y, sprite->texture->GetPixel32(x0 + x, y0 + y));
    out->Apply();
    return out;
}

TexturePtr ResourcesManager::TextureToTexture2D(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto out = Texture2D::Create(texture->width(), texture->height());
    out->name = texture->name;
    // The source is read through the const data(), and only the copy is opened for writing. Both
    // have the same width and height, so the pixels keep their places.
    out->data() = std::as_const(*texture).data();
    out->Apply();
    return out;
}

SpritePtr ResourcesManager::TextureToSprite(const TexturePtr& texture) {
    // The sprite gets a copy of the pixels, so later changes to the given texture do not show in
    // it.
    auto copy = TextureToTexture2D(texture);
    return copy ? Sprite::Whole(copy, copy->name) : nullptr;
}
