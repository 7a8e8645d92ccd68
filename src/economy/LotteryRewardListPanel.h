#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataAward.h"
#include "economy/LotteryRewardVO.h"
#include "framework/UIPanelBase.h"
#include "platform/core/Math.h"
#include "platform/render/RenderSurface.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Node;
class ScrollRect;
}  // namespace platform

class LotteryRewardItemBase;

// The cards of a draw, revealed one tile at a time into four sections by kind, each marked new
// or with its coin refund; skip, close, share a picture of it, or draw again with the same count.
class LotteryRewardListPanel : public UIPanelBase {
    PLATFORM_COMPONENT(LotteryRewardListPanel)
public:
    enum class TileKind { Block, Bar, Cover };
    struct TileSpec {
        TileKind kind{TileKind::Block};
        int groupId{1};
        const char* tagKey{""};
    };

    static constexpr float SLIDE_SECONDS{1.0f};
    static constexpr float ITEM_SECONDS{0.5f};
    static constexpr float GROW_SECONDS{0.5f};
    static constexpr float SKIP_SECONDS{0.3f};
    static constexpr float REWARD_VOLUME{0.2f};
    static constexpr float CONTENT_HEIGHT{120};
    static constexpr float SHARE_WIDTH{0.95f};
    // The page's proportions, 1430 / 1080.
    static constexpr float SHARE_RATIO{1.324074f};
    static constexpr float SHARE_SCALE{0.8f};
    static constexpr float SHARE_OFFSET_Y{-50};
    static inline const std::string APPEARING_ROUTINE{"OnItemAppearing"};
    static inline const std::string ALL_APPEARING_ROUTINE{"OnAllItemsAppearing"};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Button> _btnOk;
    platform::Ref<platform::Button> _btnAgain;
    platform::Ref<platform::Button> _btnSkip;
    platform::Ref<platform::Button> _btnShare;
    platform::Ref<platform::Node> _controlNode;
    platform::Ref<platform::Node> _cache;
    platform::Ref<platform::ScrollRect> _scrollRect;
    std::string _blockTemplate{"LotteryRewardItemBlock"};
    std::string _barTemplate{"LotteryRewardItemBar"};
    std::string _coverTemplate{"LotteryRewardItemCover"};
    platform::Ref<platform::Node> _rewardListNode;
    platform::Ref<platform::Node> _contentNode;
    platform::Ref<platform::Node> _group1;
    platform::Ref<platform::Node> _group2;
    platform::Ref<platform::Node> _group3;
    platform::Ref<platform::Node> _group4;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<LotteryRewardItemBase>> _itemList;
    std::vector<platform::Ref<LotteryRewardItemBase>> _cacheBlocks;
    std::vector<platform::Ref<LotteryRewardItemBase>> _cacheBars;
    std::vector<platform::Ref<LotteryRewardItemBase>> _cacheCovers;
    // The card-draw panel's again action, with the number of cards to draw.
    std::function<void(int)> OnLotteryAgain;
    // How many cards the shown draw paid for: its again button draws as many.
    int _drawCount{0};

    // --- operations ------------------------------------------------------------------------------
    void ShowWithData(const std::vector<std::shared_ptr<DataAward>>& list);
    void ShareLotteryScreen();
    void RefreashLayouts();
    void ShowEntry();
    void OnClickSkip();
    void OnClickOK();
    void OnClickShare();
    void OnClickAgain();

    // The tile of an award type; nullopt for the types the list cannot show.
    static std::optional<TileSpec> TileOf(AwardType type);
    // The tile for one card, from its pool or its template; null (logged) when none fits.
    LotteryRewardItemBase* GetAwardItem(const std::shared_ptr<DataAward>& award);
    // The rectangle the share picture is read from: centred in `content` (screen pixels), the
    // page's proportions at 95 % of its width, kept inside the screen.
    static std::optional<platform::RectInt> ShareRect(platform::Rect content, platform::Vec2 screen);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::Routine OnItemAppearing();
    platform::Routine OnAllItemsAppearing();
    platform::Routine CR_Share();
    void DisplayOneItem(LotteryRewardItemBase& item, bool directly);
    void ReleaseItems();
    void ResetLayout();
    void SetScrolling(bool on);
    platform::Node* GroupNode(int groupId) const;
    std::vector<platform::Ref<LotteryRewardItemBase>>* PoolOf(TileKind kind);
    const std::string& TemplateOf(TileKind kind) const;
};
