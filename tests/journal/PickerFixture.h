#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Text.h"
#include "profile/RecordedAnalytics.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/PanelFixture.h"

namespace journal_test {

// Owned in this order (acquisition), which differs from the configuration's: templates 3, 1, 2, 4
// (5 is not owned), stickers 3, 1, 4, 2 and a row the configuration lost (99), backgrounds 2, 1, 77.
inline const char* const kPickerProfile = R"({
    "userSystemTemplates": [3, 1, 2, 4], "userNoteTags": [3, 1, 99, 4, 2], "userNoteBgs": [2, 1, 77]})";

// The pickers' shipped templates over a small configuration, a default notebook store, the owned
// items above, language "zh" and recorded analytics. The page editor is the logging stand-in.
class PickerFixture : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The prefabs are registered first, since a panel or list item can be shown only after its
        // prefab is known.
        for (const char* name :
             {"MessageBox", "TemplateEditorPanel", "TemplateSelectPanel", "TemplateItem", "KindItem",
              "TagsSelectPanel", "TagSelectItem", "TemplateBgSelectPanel", "TemplateBgItem"})
            AddShippedPrefab(name);
        // The rows contain ties on purpose: templates 1 and 3 both have recommend 5, stickers 1
        // and 3 both have 3. As the profile owns 3 before 1, a test can see how equal rows are
        // ordered. Template 5 ranks high with 7 but is not owned, so it shows whether unowned rows
        // are left out.
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataNote", R"([
                {"id": 1, "name": "notepad_template_1", "kind": "notepad_kind_daily", "recommend": 5,
                 "icon": "TemplateN_1", "folder": "Template1", "template": "tpl_1", "template_en": "tpl_1_en"},
                {"id": 2, "name": "notepad_template_2", "kind": "notepad_kind_travel", "recommend": 9,
                 "icon": "TemplateSSR_2", "folder": "Template2", "template": "tpl_2", "template_en": "tpl_2_en"},
                {"id": 3, "name": "notepad_template_3", "kind": "notepad_kind_daily", "recommend": 5,
                 "icon": "TemplateSR_3", "folder": "Template3", "template": "tpl_3", "template_en": "tpl_3_en"},
                {"id": 4, "name": "notepad_template_4", "kind": "notepad_kind_festival", "recommend": 0,
                 "icon": "TemplateR_4", "folder": "Template4", "template": "tpl_4", "template_en": "tpl_4_en"},
                {"id": 5, "name": "notepad_template_5", "kind": "notepad_kind_new", "recommend": 7,
                 "icon": "TemplateN_5", "folder": "Template5", "template": "tpl_5", "template_en": "tpl_5_en"}])"},
            {"DataTagItem", R"([
                {"id": 1, "kind": "notepad_sticker_cute", "recommend": 3, "image": "StickerN_1", "atlas": "Cute"},
                {"id": 2, "kind": "notepad_sticker_plant", "recommend": 0, "image": "StickerSR_2", "atlas": "Plant"},
                {"id": 3, "kind": "notepad_sticker_plant", "recommend": 3, "image": "StickerSSR_3", "atlas": "Plant"},
                {"id": 4, "kind": "notepad_sticker_cute", "recommend": 8, "image": "StickerR_4", "atlas": "Cute"}])"},
            {"DataNoteBg", R"([{"id": 1, "image": "NoteBgN_1"}, {"id": 2, "image": "NoteBgSR_2"}])"},
        })));
        // The language is fixed here so that translated texts are the same on every machine.
        Lang::SetLangCode("zh");
        // Recording starts before the profile and the notebooks load, and the returned state is
        // what Recorded reads.
        analytics = app::test::RecordAnalytics();
        // The profile has to be on disk before LoadData below reads it. A failed assertion here
        // ends the set-up, and googletest then skips the test body.
        ASSERT_TRUE(platform::AtomicFile::Write(GameConfig::UserInfoPath(), kPickerProfile));
        UserInfoManager::Instance()->LoadData();
        notes = NotepadManager::Instance();
        notes->Init();
        notes->LoadData();
        // The current book is static and would carry over from an earlier test, so each set-up
        // sets it again. Taking the front relies on LoadData having left at least one book in the
        // store.
        NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
    }
    // The key joins atlas and name, as in "Cute/StickerN_1" for sticker 1. Adding the same pair
    // again replaces the sprite.
    static void AddSprite(const std::string& atlas, const std::string& name) {
        ResourcesManager::spriteDictionary[atlas + "/" + name] =
            platform::Sprite::Whole(platform::Texture2D::Create(4, 4), name);
    }
    // Templates are keyed by the bare name, with no folder in front. The JSON is copied into the
    // asset byte by byte, without a closing zero.
    static void AddTemplate(const std::string& name, const std::string& json) {
        auto asset = std::make_shared<platform::TextAsset>();
        asset->name = name;
        asset->bytes.assign(json.begin(), json.end());
        ResourcesManager::templateDictionary[name] = asset;
    }
    // The page editor stand-in, shown and on top, as it is when its pickers are open.
    TemplateEditorPanel* OpenEditor() { return UIManager::ShowPanel<TemplateEditorPanel>(); }
    // Gives null when the editor is not showing, so a test can also use it to check that a picker
    // left the editor closed.
    static TemplateEditorPanel* ShownEditor() { return UIManager::GetUIPanel<TemplateEditorPanel>(true); }

    // An empty result means that no message box is showing, or that its text is empty.
    std::string Tip() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box ? box->tipText->text() : "";
    }
    // Counts the events whose name matches exactly; each match adds 1, and an event that was never
    // recorded gives 0.
    int Recorded(const std::string& event) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == event;
        return n;
    }
    // Longer than a choice is held, so the next tap counts again.
    void WaitChoice() { Step(40); }

    // Points to the shared manager instance, which the fixture does not own and must not delete.
    NotepadManager* notes{nullptr};
    // Shared with the recorder, so events sent after set-up appear here too; it is null until
    // SetUp has run.
    std::shared_ptr<app::test::RecordingPlatformAnalytics::State> analytics{};
};

}  // namespace journal_test
