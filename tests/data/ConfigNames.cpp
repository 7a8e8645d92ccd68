/*
 * Collects every name the configuration tables lead to and prints the result as one JSON text.
 * FromTables walks the rows held by ConfigManager and works out, table by table, which atlas a
 * sprite belongs to; the award and yard helpers follow ids into further tables. Everything lands
 * in sets, so repeated names collapse and come out sorted, which keeps ToText's output the same
 * whatever the row order. The tables have to be loaded before FromTables runs, since it reads them
 * as they stand; ToText then needs only the collected sets.
 */
#include "ConfigNames.h"

#include "data/ConfigManager.h"
#include "data/FJSON.h"
#include "framework/ResourcesManager.h"

namespace {

// Readers split the result at its first slash, so an atlas name must not contain one.
std::string Key(const std::string& atlas, const std::string& sprite) {
    return atlas + "/" + sprite;
}

// The atlas a rarity getter picks: "<atlasPrefix>_<rarity>" by "<namePrefix><rarity>" in the name.
std::string RarityKey(const std::string& atlasPrefix, const std::string& namePrefix,
                      const std::string& name) {
    // The separator goes in with the prefix: for "Brush_UI" the lookup is given "Brush_UI_" and
    // only has to append the rarity.
    std::string atlas = ResourcesManager::RarityAtlas(name, namePrefix, atlasPrefix + "_");
    // An empty atlas means no rarity was recognised. The name is kept under a marker, such as
    // "Brush_UI_?/Foo" for a name "Foo", so the row shows up in the list instead of dropping out
    // of it.
    return Key(atlas.empty() ? atlasPrefix + "_?" : atlas, name);
}

// Mirrors where the picture of each award type lives. For some types the award's own icon is
// enough; tags, tapes and inventory items need the row behind itemID, and when that row does not
// exist nothing is added.
void AddAwardIcon(ConfigNames& names, const DataAward& award) {
    const auto& icon = award.icon;
    switch (award.Type()) {
        // Coins and tickets have one fixed picture each, whatever the award's icon column says.
        case AwardType::coin:
            names.sprites.insert("Store_Item/Icon_Coin");
            return;
        case AwardType::ticket:
            names.sprites.insert("Store_Item/Icon_Coupons");
            return;
        case AwardType::chargeCover:
            names.sprites.insert(Key("Accountbook_Background", icon));
            return;
        case AwardType::photoFrame:
            names.sprites.insert(RarityKey("PhotoFrame_UI", "PhotoFrame", icon));
            return;
        case AwardType::animal:
            names.sprites.insert(Key("Yard_Reward_Animal", icon));
            return;
        case AwardType::thing:
            names.sprites.insert(Key("Yard_Reward_Thing", icon));
            return;
        case AwardType::yard:
            names.sprites.insert(Key("Yard_Reward_Courtyard", icon));
            return;
        case AwardType::Shape:
            names.sprites.insert(Key("PhotoShape_UI", icon));
            return;
        // A cover's atlas bears the cover's own name: icon "CoverA" gives "CoverA/CoverA_Medium".
        case AwardType::noteCover:
            names.sprites.insert(Key(icon, icon + "_Medium"));
            return;
        case AwardType::noteBG:
            names.sprites.insert(Key("background", icon));
            return;
        case AwardType::line:
            names.sprites.insert(RarityKey("Brush_UI", "Brush", icon));
            return;
        case AwardType::pen:
            names.sprites.insert(RarityKey("ColorBrush_UI", "ColorBrush", icon));
            return;
        // A template is shown by a loose texture, so its name goes to another set and gets no
        // atlas.
        case AwardType::template_:
            names.textures.insert(icon);
            return;
        // Only the atlas comes from the tag's row; the sprite name is still the award's icon.
        case AwardType::tag:
            if (auto tag = ConfigManager::dataTagItems.Get(award.itemID))
                names.sprites.insert(Key(tag->atlas, icon));
            return;
        // Here both halves come from the tape's row and the award's icon is not used.
        case AwardType::tape:
            if (auto tape = ConfigManager::dataTapeItems.Get(award.itemID)) {
                names.sprites.insert(Key(tape->atlas, tape->image));
            }
            return;
        // "inventory" has no AwardType of its own and so arrives as UnKnown; the raw type text
        // tells it from text that is really unknown, which adds nothing.
        case AwardType::UnKnown:
            if (auto item = ConfigManager::dataInventoryItems.Get(award.itemID);
                item && award.type == "inventory") {
                names.sprites.insert(Key(item->atlas, item->icon));
            }
            return;
    }
}

void AddYardTemplates(ConfigNames& names) {
    for (const auto& scene : ConfigManager::dataYardScenes.datas) {
        // Indexing creates the entry at once, so a scene without things or animals is still
        // listed, with an empty set. Scene 1 becomes "yard1".
        auto& label = names.yardTemplates["yard" + std::to_string(scene->id)];
        for (int id : ConfigManager::dataYardScenes.GetYardThings(scene->id)) {
            if (auto thing = ConfigManager::dataYardItems.Get(id)) label.insert(thing->asset);
        }
        // Animals join the things in the same set because both are loaded under the scene's one
        // label.
        for (int id : ConfigManager::dataYardScenes.GetYardAnimals(scene->id)) {
            if (auto animal = ConfigManager::dataYardAnimals.Get(id)) label.insert(animal->asset);
        }
    }
}

// Appends one `"key": [...]` member with no comma or newline after it; the caller joins the
// members. With indent 2 the key starts at column 2, the values at column 4, and the closing
// bracket returns to column 2.
void Write(std::string& text, const std::string& key, const std::set<std::string>& values, int indent) {
    std::string pad(indent, ' ');
    // Serializing the key and the values, rather than adding quotes by hand, takes care of the
    // escaping.
    text += pad + FJSON::Serialize(FJSONObject::Wrap(key)) + ": [";
    bool first = true;
    for (const auto& value : values) {
        // The separator is written before each value, so no comma is left after the last one,
        // which JSON would refuse.
        text += first ? "\n" : ",\n";
        text += pad + "  " + FJSON::Serialize(FJSONObject::Wrap(value));
        first = false;
    }
    // An empty set closes on the same line as "[]".
    text += values.empty() ? "]" : "\n" + pad + "]";
}

}  // namespace

ConfigNames ConfigNames::FromTables() {
    ConfigNames names;
    using CM = ConfigManager;
    for (const auto& row : CM::dataSystemKinds.datas) {
        names.sprites.insert(Key("Accountbook_Kind", row->icon));
        names.lang.insert(row->name);
    }
    for (const auto& row : CM::dataCreateKinds.datas)
        names.sprites.insert(Key("Accountbook_Kind", row->icon));
    // The localization key of a currency is its type column, not a name.
    for (const auto& row : CM::dataCurrencys.datas) {
        names.sprites.insert(Key("Accountbook_Kind", row->icon));
        names.lang.insert(row->type);
    }
    // Each cover is drawn in three sizes from an atlas named after it: "X/X", "X/X_Small" and
    // "X/X_Medium".
    for (const auto& row : CM::dataBookCovers.datas) {
        for (const char* suffix : {"", "_Small", "_Medium"})
            names.sprites.insert(Key(row->icon, row->icon + suffix));
        names.lang.insert(row->name);
    }
    for (const auto& row : CM::dataNotes.datas) {
        names.textures.insert(row->icon);
        // Both language variants of the page are needed, since either may be opened.
        names.pageTemplates.insert(row->template_);
        names.pageTemplates.insert(row->template_en);
        names.lang.insert(row->name);
        names.lang.insert(row->kind);
    }
    for (const auto& row : CM::dataNoteBgs.datas) names.sprites.insert(Key("background", row->image));
    // A brush needs two sprites from two atlas families: the stroke itself under "Brush_" and its
    // button under "Brush_UI_". Pens follow the same pattern.
    for (const auto& row : CM::dataLineItems.datas) {
        names.sprites.insert(RarityKey("Brush", "Brush", row->image));
        names.sprites.insert(RarityKey("Brush_UI", "Brush", row->ui));
    }
    for (const auto& row : CM::dataPenItems.datas) {
        names.sprites.insert(RarityKey("ColorBrush", "ColorBrush", row->image));
        names.sprites.insert(RarityKey("ColorBrush_UI", "ColorBrush", row->ui));
    }
    for (const auto& row : CM::dataTapeItems.datas) names.sprites.insert(Key(row->atlas, row->image));
    for (const auto& row : CM::dataAccountCovers.datas)
        names.sprites.insert(Key("Accountbook_Background", row->icon));
    for (const auto& row : CM::dataTagItems.datas) {
        names.sprites.insert(Key(row->atlas, row->image));
        names.lang.insert(row->kind);
    }
    for (const auto& row : CM::dataAchievements.datas) {
        names.sprites.insert(Key("Achievement_Icon", row->imageRewardLock));
        names.sprites.insert(Key("Achievement_Icon", row->imageRewardUnlock));
        names.lang.insert(row->title);
    }
    for (const auto& row : CM::dataPhotoFrames.datas) {
        names.sprites.insert(RarityKey("PhotoFrame_UI", "PhotoFrame", row->ui));
        names.textures.insert(row->texture);
        names.textures.insert(row->alphaTex);
    }
    for (const auto& row : CM::dataPhotoShapes.datas) {
        names.sprites.insert(Key("PhotoShape_UI", row->ui));
        names.textures.insert(row->texture);
    }
    for (const auto& row : CM::dataPhotoFilters.datas) {
        names.sprites.insert(Key("PhotoFilter", row->ui));
        names.materials.insert(row->material);
    }
    for (const auto& row : CM::dataYardScenes.datas) names.sprites.insert(Key("Yard_Background", row->image));
    for (const auto& row : CM::dataYardItems.datas) names.lang.insert(row->name);
    for (const auto& row : CM::dataYardAnimals.datas) names.lang.insert(row->name);
    // The yard rows above gave only their names; their assets are grouped by scene here.
    AddYardTemplates(names);
    for (const auto& row : CM::dataAwards.datas) AddAwardIcon(names, *row);
    for (const auto& row : CM::dataStores.datas) {
        names.lang.insert(row->name);
        names.lang.insert(row->desc);
        // The store type decides the atlas. Rows of other types contribute their texts but no
        // sprite.
        if (row->type == 4) names.sprites.insert(Key("Store_Animal", row->icon));
        if (row->type == 5) names.sprites.insert(Key("Yard_Reward_Thing", row->icon));
        if (row->type == 6) names.sprites.insert(Key("Store_Item", row->icon));
    }
    for (const auto& row : CM::dataInventoryItems.datas) {
        names.sprites.insert(Key(row->atlas, row->icon));
        names.lang.insert(row->name);
    }
    for (const auto& row : CM::dataTimeEvents.datas) {
        names.lang.insert(row->title);
        names.lang.insert(row->description);
    }
    for (const auto& row : CM::dataTimeEventItems.datas) {
        names.sprites.insert(Key("Achievement_Icon", row->imageRewardLock));
        names.sprites.insert(Key("Achievement_Icon", row->imageRewardUnlock));
        names.lang.insert(row->title);
    }
    // Optional text columns may be blank, and a blank is no key to translate.
    names.lang.erase("");
    return names;
}

// The order of the sections is fixed here and the order inside each comes from the sets, so a
// changed table alters only the lines of its own names.
std::string ConfigNames::ToText() const {
    std::string text = "{\n";
    Write(text, "sprites", sprites, 2);
    text += ",\n";
    Write(text, "textures", textures, 2);
    text += ",\n";
    Write(text, "materials", materials, 2);
    text += ",\n";
    Write(text, "pageTemplates", pageTemplates, 2);
    // This section is an object of lists, so its braces are written by hand and its members sit
    // two columns deeper, at indent 4.
    text += ",\n  \"yardTemplates\": {\n";
    bool first = true;
    for (const auto& [label, assets] : yardTemplates) {
        if (!first) text += ",\n";
        Write(text, label, assets, 4);
        first = false;
    }
    text += "\n  },\n";
    Write(text, "lang", lang, 2);
    return text + "\n}\n";
}
