/*
 * Keeps loaded assets in maps from name to asset, one map for each kind, and puts the lookups over
 * them. The lookups hand back an asset rather than a Routine, so the loading has to come first:
 * PreLoad for the general maps, LoadYardScene for the yard's. Most of the maps are static and can
 * be read without the instance, while config assets belong to the instance. The typed sprite
 * getters written out here only choose an atlas or add a suffix and go through GetSprite, so a
 * missing sprite behaves alike for them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

namespace platform {
// Instantiate<T> calls GetComponent on a Node, which needs the full type. Singleton.h brings that
// in through Node.h; this declaration alone would not be enough.
class Node;
// Named only as a reference in the return type of Catalogue(), so the full type is not needed
// here.
class AssetCatalogue;
}  // namespace platform

// Everything the application draws with, loaded once at start-up by label and then looked up by
// name without waiting. Only the yard's objects are released and loaded again per scene.
class ResourcesManager : public Singleton<ResourcesManager> {
    PLATFORM_COMPONENT(ResourcesManager)
public:
    // std::less<> lets find() compare a string_view with the stored keys directly, without
    // building a std::string for each lookup. Plain std::less<std::string> would take that away
    // from the string_view getters.
    template <class T>
    using Dictionary = std::map<std::string, T, std::less<>>;

    // The static maps are shared through the class and do not go away with the instance when its
    // node is destroyed.
    static inline Dictionary<platform::FontAssetPtr> fontDictionary;
    static inline Dictionary<platform::SpritePtr> spriteDictionary;
    static inline Dictionary<platform::TexturePtr> textureDictionary;
    static inline Dictionary<platform::TextAssetPtr> templateDictionary;
    static inline Dictionary<platform::TextAssetPtr> imageData;
    static inline Dictionary<platform::NodeTemplatePtr> prefabDictionary;
    static inline Dictionary<platform::MaterialPtr> materialDictionary;
    // Changes together with loadedYardScene: refilling or emptying one without the other would
    // make the recorded scene number wrong.
    static inline Dictionary<platform::NodeTemplatePtr> yardDictionary;
    // The scene whose yard objects yardDictionary holds; 0 for none.
    static inline int loadedYardScene{0};
    // Not static, unlike the maps above, which is why GetConfigAsset is a const member and has to
    // be called on Instance().
    Dictionary<platform::TextAssetPtr> configDictionary;

    // Numerator of PreLoadRate. With the starting values the rate is 0 / 100 = 0, so it can be
    // asked for before any loading has begun.
    int count{0};
    float total{100.0f};
    std::string tip;

    void Init();
    void PreLoad();
    // A count of 25 against a total of 100 gives 0.25. The result is not clamped, so it stays
    // within 0 to 1 only while count does not pass total, and total must not be 0.
    float PreLoadRate() const { return static_cast<float>(count) / total; }
    const std::string& Tip() const { return tip; }

    // --- lookups (a missing entry logs and yields nothing) ---------------------------------------
    static platform::SpritePtr GetSprite(std::string_view alats, std::string_view name);
    static platform::TexturePtr GetTexture(std::string_view name);
    static platform::MaterialPtr GetMaterial(std::string_view name);
    static platform::FontAssetPtr GetFont(std::string_view name);
    // Needs the instance, because configDictionary is the one map held per object.
    platform::TextAssetPtr GetConfigAsset(std::string_view name) const;
    static platform::TextAssetPtr GetTemplate(std::string_view name);
    static platform::TextAssetPtr GetImageData(std::string_view name);
    static platform::NodeTemplatePtr GetYardItem(std::string_view name);
    static platform::NodeTemplatePtr GetPrefab(std::string_view name);
    // Takes the name at run time. The overload without arguments below takes it from
    // T::ClassName() instead and also checks the root's components.
    static platform::NodeTemplatePtr GetPrefabAsset(std::string_view name);
    // The template of T's class when its root carries a T component.
    template <class T>
    static platform::NodeTemplatePtr GetPrefabAsset() {
        // The class name serves as the key, so a template must be stored under exactly the name of
        // the component on its root.
        auto prefab = GetPrefab(T::ClassName());
        // The null test comes first because RootHasComponent takes a reference. A template found
        // under the right name but lacking the component on its root counts as missing.
        return prefab && RootHasComponent(*prefab, T::ClassName()) ? prefab : nullptr;
    }
    // A copy of T's template under `parent`, or nothing (logged).
    template <class T>
    static T* Instantiate(platform::Node* parent) {
        // Each step passes a null on to the next, so a missing template, a failed copy and an
        // absent component all end in the one report below and a null result.
        auto prefab = GetPrefabAsset<T>();
        platform::Node* node = prefab ? InstantiateTemplate(*prefab, parent) : nullptr;
        T* component = node ? node->GetComponent<T>() : nullptr;
        if (!component) ReportMissingPrefab(T::ClassName());
        return component;
    }
    // Returns the copied node itself, for callers that have a name and no component type.
    static platform::Node* Instantiate(std::string_view name, platform::Node* parent);

    // --- typed sprite getters --------------------------------------------------------------------
    static platform::SpritePtr GetChargeSprite(std::string_view name) {
        // The atlas name is fixed here and in the similar getters below, so callers pass only the
        // sprite's name and a renamed atlas is changed in one place.
        return GetSprite("Accountbook_Kind", name);
    }
    static platform::SpritePtr GetWalletSprite(int index);
    static platform::SpritePtr GetAccountbookBGSprite(std::string_view name) {
        return GetSprite("Accountbook_Background", name);
    }
    static platform::SpritePtr GetFilterSprite(std::string_view name) {
        return GetSprite("PhotoFilter", name);
    }
    static platform::SpritePtr GetShapeUISprite(std::string_view name) {
        return GetSprite("PhotoShape_UI", name);
    }
    static platform::SpritePtr GetYardRewardAnimalSprite(std::string_view name) {
        return GetSprite("Yard_Reward_Animal", name);
    }
    static platform::SpritePtr GetYardRewardThingSprite(std::string_view name) {
        return GetSprite("Yard_Reward_Thing", name);
    }
    static platform::SpritePtr GetYardRewardCourtyardSprite(std::string_view name) {
        return GetSprite("Yard_Reward_Courtyard", name);
    }
    static platform::SpritePtr GetYardSprite(std::string_view name) {
        return GetSprite("Yard_Background", name);
    }
    static platform::SpritePtr GetAchievementSprite(std::string_view name) {
        return GetSprite("Achievement_Icon", name);
    }
    static platform::SpritePtr GetBackground(std::string_view name) { return GetSprite("background", name); }
    // Each cover has an atlas of its own name, holding the full, _Small and _Medium sprites. For
    // "Sea" the three getters ask atlas "Sea" for "Sea", "Sea_Small" and "Sea_Medium".
    static platform::SpritePtr GetCoverSprite(std::string_view name) { return GetSprite(name, name); }
    static platform::SpritePtr GetSmallCoverSprite(std::string_view name) {
        return GetSprite(name, std::string(name) + "_Small");
    }
    static platform::SpritePtr GetCoverUISprite(std::string_view name) {
        return GetSprite(name, std::string(name) + "_Medium");
    }
    // The caller names the atlas here and for tapes, as it is not worked out from the item's name.
    static platform::SpritePtr GetStickerSprite(std::string_view atlas, std::string_view name) {
        return GetSprite(atlas, name);
    }
    static platform::SpritePtr GetTapeUISprite(std::string_view atlas, std::string_view name) {
        return GetSprite(atlas, name);
    }

    // --- by the rarity written in the name ("N", "R", "SR", "SSR") ------------------------------
    static platform::SpritePtr GetPhotoFrameUISprite(std::string_view name);
    static platform::SpritePtr GetBrushUISprite(std::string_view name);
    static platform::SpritePtr GetColorBrushUISprite(std::string_view name);
    // New textures their caller owns.
    static platform::TexturePtr GetBrushTexture(std::string_view name);
    static platform::TexturePtr GetColorBrushTexture(std::string_view name);
    static platform::TexturePtr GetTapeTexture(std::string_view atlas, std::string_view name);

    // --- conversions (each result is new and belongs to the caller) -------------------------------
    static platform::TexturePtr SpriteToTexture(const platform::SpritePtr& sprite);
    static platform::TexturePtr TextureToTexture2D(const platform::TexturePtr& texture);
    static platform::SpritePtr TextureToSprite(const platform::TexturePtr& texture);

    // --- the yard's objects ----------------------------------------------------------------------
    platform::Routine LoadYardScene(int scene);
    void ReleaseYard();
    // Takes its own copy of the name, since a routine that runs on past the call could outlive the
    // caller's string.
    platform::Routine CR_LoadAsset(std::string name);

    // Which atlas a rarity-named item's sprite lives in: the first of N, R, SR, SSR (in that order)
    // whose "<prefix><rarity>" occurs in the name; empty when none does.
    static std::string RarityAtlas(std::string_view name, std::string_view prefix,
                                   std::string_view atlasPrefix);

private:
    platform::Routine CR_PreLoadAssets();
    static bool RootHasComponent(const platform::NodeTemplate& prefab, std::string_view className);
    static platform::Node* InstantiateTemplate(const platform::NodeTemplate& prefab, platform::Node* parent);
    static void ReportMissingPrefab(std::string_view className);
    static platform::AssetCatalogue& Catalogue();
};
