/*
 * Shows one cover with its rarity frame and takes part in choosing it. A click raises a shared
 * signal with the cover's id, and connected cells answer it by showing or hiding their own mark,
 * so cells need not know each other. The signal is connected in Start and released in OnDestroy.
 */
#include "accountbook/AccountCoverItem.h"

#include <string>

#include "data/ItemRarity.h"
#include "framework/ResourcesManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountCoverItem);

void AccountCoverItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("select", select);
    v.Field("levelFrame", levelFrame);
    v.Field("button", button);
}

void AccountCoverItem::Awake() {
    if (Node* mark = select.get()) mark->SetActive(false);
    if (button) button->onClick.Connect(this, &AccountCoverItem::SelectCover);
}

void AccountCoverItem::Start() {
    m_selectToken = UIMessage::OnSelectCover.Connect(this, &AccountCoverItem::OnSelectCover);
}

void AccountCoverItem::OnDestroy() {
    UIMessage::OnSelectCover.Disconnect(m_selectToken);
}

void AccountCoverItem::Init(std::shared_ptr<DataAccountCover> cover) {
    config = std::move(cover);
    // A null cover passes a null sprite on, which hides both the icon and the frame.
    Init(config ? ResourcesManager::GetAccountbookBGSprite(config->icon) : nullptr);
}

void AccountCoverItem::Init(SpritePtr sprite) {
    // This overload leaves config alone, so a cell given only a sprite has no id to raise when
    // clicked.
    if (Image* image = icon.get()) {
        image->SetSprite(sprite);
        image->node()->SetActive(sprite != nullptr);
    }
    ShowLevelFrame(levelFrame.get(), sprite);
}

void AccountCoverItem::ShowLevelFrame(Image* frame, const SpritePtr& cover) {
    if (!frame) return;
    frame->node()->SetActive(cover != nullptr);
    if (!cover) return;
    // The rarity read from the sprite's name is appended to the prefix to form the frame's sprite
    // name.
    std::string rarity = ItemRarity::FromFrameName(cover->name);
    frame->SetSprite(
        ResourcesManager::GetSprite(LEVEL_FRAME_ATLAS, std::string(LEVEL_FRAME_PREFIX) + rarity));
}

void AccountCoverItem::SelectCover() {
    if (config) UIMessage::OnSelectCover.Raise(config->id);
}

void AccountCoverItem::OnSelectCover(int cover) {
    // A different id clears the mark, so the previous choice is unmarked by the same signal.
    if (Node* mark = select.get()) mark->SetActive(config && cover == config->id);
}
