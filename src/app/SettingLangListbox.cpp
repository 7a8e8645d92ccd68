/*
 * Fills the language list and keeps track of the chosen row. Init makes the rows in index order,
 * so a row's id is also its position in _items, and OnClickLang depends on that. A tap on another
 * language moves the mark, updates _curLangKey and _curSelectedId, reports the code and hides the
 * list.
 */
#include "app/SettingLangListbox.h"

#include "app/SettingLangListItem.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingLangListbox);

void SettingLangListbox::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("contentNode", contentNode);
    v.Field("btnOuter", btnOuter);
    v.Field("btnClose", btnClose);
    v.Field("listNode", listNode);
}

void SettingLangListbox::Awake() {
    if (btnOuter) btnOuter->onClick.Connect(this, &SettingLangListbox::Hide);
    if (btnClose) btnClose->onClick.Connect(this, &SettingLangListbox::Hide);
}

void SettingLangListbox::Init(std::function<void(const std::string&)> callback) {
    OnChangeLang = std::move(callback);
    _curLangKey = Lang::CurLangCode();
    // Stays -1 when no row has the current code; the first tap then has no old mark to clear.
    _curSelectedId = -1;
    for (int i = 0; i < Lang::DefaultLanguageCount(); ++i) {
        auto* item =
            contentNode ? ResourcesManager::Instantiate<SettingLangListItem>(contentNode.get()) : nullptr;
        // Stops instead of skipping, which keeps ids and positions equal: if row 2 cannot be made,
        // _items holds 0 and 1, and no later row lands in place 2.
        if (!item) break;
        std::string code;
        std::string name;
        Lang::GetCodeAndNameByIndex(i, code, name);
        item->Init(i, name, Bind(this, &SettingLangListbox::OnClickLang), false);
        item->node()->SetName("lang_" + code);
        item->_key = code;
        if (code == _curLangKey) {
            item->SetSelected(true);
            _curSelectedId = i;
        }
        _items.emplace_back(item);
    }
    Hide();
}

void SettingLangListbox::Show() {
    node()->SetActive(true);
    // The rows were made while the list was hidden: place them before the first tap can reach them.
    if (contentNode) LayoutRebuilder::ForceRebuild(*contentNode);
}

void SettingLangListbox::Hide() {
    node()->SetActive(false);
}

void SettingLangListbox::OnClickLang(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size()) || !_items[static_cast<size_t>(index)]) return;
    SettingLangListItem& row = *_items[static_cast<size_t>(index)];
    if (row._key == _curLangKey) return;
    _curLangKey = row._key;
    // With row 0 current and row 2 tapped, row 0 loses its mark, row 2 gains it and _curSelectedId
    // becomes 2.
    if (_curSelectedId >= 0 && _curSelectedId < static_cast<int>(_items.size()))
        if (auto& before = _items[static_cast<size_t>(_curSelectedId)]) before->SetSelected(false);
    row.SetSelected(true);
    _curSelectedId = index;
    // Called after the key, mark and id are settled, so the callback finds the new choice in
    // place.
    if (auto changed = OnChangeLang) changed(_curLangKey);
    Hide();
}
