#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class SettingLangListItem;

// The settings' list of the languages the application speaks; choosing another one hands its code
// to OnChangeLang.
class SettingLangListbox : public platform::Component {
    PLATFORM_COMPONENT(SettingLangListbox)
public:
    // --- template --------------------------------------------------------------------------------
    // The rows are made from the item template SettingLangListItem under contentNode.
    platform::Ref<platform::Node> contentNode;
    platform::Ref<platform::Button> btnOuter;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::Node> listNode;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<SettingLangListItem>> _items;
    std::string _curLangKey;
    int _curSelectedId{-1};
    std::function<void(const std::string&)> OnChangeLang;

    // --- operations ------------------------------------------------------------------------------
    // One row per language, the current one selected; the list is left hidden.
    void Init(std::function<void(const std::string&)> callback);
    void Show();
    void Hide();
    // The current language, or one without a row, changes nothing and leaves the list open.
    void OnClickLang(int index);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
