#pragma once

#include <memory>
#include <string_view>

#include "data/DataAccountCover.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

// An account-book cover in its rarity frame: a cell of the book editor's cover pages, and the
// cover shown by the store, the card-draw rules and the award popup (cells without a mark).
class AccountCoverItem : public platform::Component {
    PLATFORM_COMPONENT(AccountCoverItem)
public:
    static constexpr std::string_view LEVEL_FRAME_ATLAS{"Accountbook_LevelFrame"};
    static constexpr std::string_view LEVEL_FRAME_PREFIX{"Pic_AccountCover_"};

    platform::Ref<platform::Image> icon;
    // Absent on cells used outside the book editor.
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Image> levelFrame;
    platform::Ref<platform::Button> button;
    // The cover row; absent when the cell shows a bare sprite.
    std::shared_ptr<DataAccountCover> config;

    void Init(std::shared_ptr<DataAccountCover> cover);
    void Init(platform::SpritePtr sprite);
    // Raises UIMessage::OnSelectCover with the cover's id.
    void SelectCover();
    void OnSelectCover(int cover);

    // The frame of a cover picture's rarity, read from the picture's name; hidden without one.
    static void ShowLevelFrame(platform::Image* frame, const platform::SpritePtr& cover);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::SignalToken m_selectToken{};
};
