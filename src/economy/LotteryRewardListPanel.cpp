/*
 * Shows the result of a draw as tiles in four groups and recycles those tiles between draws.
 * ShowWithData turns each award into a tile, sorts the tiles into _itemList and calls ShowEntry,
 * which slides the list in and starts the timed reveal. Skipping stops that routine and starts
 * another that shows everything at once; both end by turning scrolling and the control buttons
 * back on. Leaving the panel returns the tiles to three pools, from which GetAwardItem takes them
 * again. A tile belongs either to _itemList or to one pool, and its group id decides which pool.
 */
#include "economy/LotteryRewardListPanel.h"

#include <algorithm>
#include <cmath>

#include "data/FString.h"
#include "data/Lang.h"
#include "economy/AwardIconHelper.h"
#include "economy/LotteryManager.h"
#include "economy/LotteryRewardItemBase.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/ScrollRect.h"
#include "profile/ShareManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRewardListPanel);

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

float HeightOf(const Node& node) {
    return node.rectTransform().rect().height;
}

}  // namespace

void LotteryRewardListPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("_btnOk", _btnOk);
    v.Field("_btnAgain", _btnAgain);
    v.Field("_btnSkip", _btnSkip);
    v.Field("_btnShare", _btnShare);
    v.Field("_controlNode", _controlNode);
    v.Field("_cache", _cache);
    v.Field("_scrollRect", _scrollRect);
    v.Field("_blockTemplate", _blockTemplate);
    v.Field("_barTemplate", _barTemplate);
    v.Field("_coverTemplate", _coverTemplate);
    v.Field("_rewardListNode", _rewardListNode);
    v.Field("_contentNode", _contentNode);
    v.Field("_group1", _group1);
    v.Field("_group2", _group2);
    v.Field("_group3", _group3);
    v.Field("_group4", _group4);
}

void LotteryRewardListPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (_btnSkip) _btnSkip->onClick.Connect(this, &LotteryRewardListPanel::OnClickSkip);
    if (_btnOk) _btnOk->onClick.Connect(this, &LotteryRewardListPanel::OnClickOK);
    if (_btnShare) _btnShare->onClick.Connect(this, &LotteryRewardListPanel::OnClickShare);
    if (_btnAgain) _btnAgain->onClick.Connect(this, &LotteryRewardListPanel::OnClickAgain);
    // Each pool gets room for a whole ten-card draw, since all of its cards may need the same kind
    // of tile.
    for (auto* pool : {&_cacheBlocks, &_cacheBars, &_cacheCovers}) pool->reserve(LotteryManager::TEN_DRAW);
}

// --- tiles ---------------------------------------------------------------------------------------

std::optional<LotteryRewardListPanel::TileSpec> LotteryRewardListPanel::TileOf(AwardType type) {
    // The group id picks both the section and, in ReleaseItems, the pool a tile goes back to.
    // Groups 1 and 2 must therefore stay Block, 3 Bar and 4 Cover; a tape, for example, is a Bar
    // in group 3. A new type needs a case here or its cards are left out of the list.
    switch (type) {
        case AwardType::coin:
            return TileSpec{TileKind::Block, 1, "award_type_coin"};
        case AwardType::ticket:
            return TileSpec{TileKind::Block, 1, "award_type_ticket"};
        case AwardType::photoFrame:
            return TileSpec{TileKind::Block, 1, "award_type_frame"};
        case AwardType::Shape:
            return TileSpec{TileKind::Block, 1, "award_type_shape"};
        case AwardType::pen:
            return TileSpec{TileKind::Block, 1, "award_type_pen"};
        case AwardType::chargeCover:
            return TileSpec{TileKind::Block, 2, "award_type_charge_cover"};
        case AwardType::tag:
            return TileSpec{TileKind::Block, 2, "award_type_tag"};
        case AwardType::tape:
            return TileSpec{TileKind::Bar, 3, "award_type_tape"};
        case AwardType::noteCover:
            return TileSpec{TileKind::Cover, 4, "award_type_note_cover"};
        case AwardType::noteBG:
            return TileSpec{TileKind::Cover, 4, "award_type_note_bg"};
        case AwardType::template_:
            return TileSpec{TileKind::Cover, 4, "award_type_template"};
        default:
            return std::nullopt;
    }
}

std::vector<Ref<LotteryRewardItemBase>>* LotteryRewardListPanel::PoolOf(TileKind kind) {
    switch (kind) {
        case TileKind::Block:
            return &_cacheBlocks;
        case TileKind::Bar:
            return &_cacheBars;
        case TileKind::Cover:
            return &_cacheCovers;
    }
    // Reached only for a value outside the three enumerators.
    return &_cacheCovers;
}

const std::string& LotteryRewardListPanel::TemplateOf(TileKind kind) const {
    switch (kind) {
        case TileKind::Block:
            return _blockTemplate;
        case TileKind::Bar:
            return _barTemplate;
        case TileKind::Cover:
            return _coverTemplate;
    }
    return _coverTemplate;
}

LotteryRewardItemBase* LotteryRewardListPanel::GetAwardItem(const std::shared_ptr<DataAward>& award) {
    if (!award) return nullptr;
    auto spec = TileOf(award->Type());
    if (!spec) {
        Log::Info("<color=white>没有针对[" + award->type + "]的逻辑处理</color>");
        Log::Error(FString::Format("<color=red>生成LotteryItem失败: {0} : {1}    itemID: {2}</color>",
                                   award->id, award->type, award->itemID));
        return nullptr;
    }
    LotteryRewardVO vo;
    vo.award = award;
    vo.groupId = spec->groupId;
    vo.tagName = Lang::Tran(spec->tagKey);
    // A refund count above zero means the card is not new, so a tile is never marked new and
    // refunded together. Coins and tickets are never marked new.
    vo.isNew = award->refundNum <= 0 && vo.Type() != AwardType::coin && vo.Type() != AwardType::ticket;
    vo.sprite = AwardIconHelper::GetAwardSprite(*award);

    auto& pool = *PoolOf(spec->kind);
    // References that have become empty are dropped first, so the tile taken from the back is a
    // live one.
    std::erase_if(pool, [](const Ref<LotteryRewardItemBase>& tile) { return !tile; });
    LotteryRewardItemBase* item = nullptr;
    if (!pool.empty()) {
        item = pool.back().get();
        // The tile leaves the pool while it is in use; ReleaseItems puts it back.
        pool.pop_back();
    } else {
        Node* node = ResourcesManager::Instantiate(TemplateOf(spec->kind), _cache.get());
        item = node ? node->GetComponent<LotteryRewardItemBase>() : nullptr;
        if (!item) {
            Log::Error("LotteryRewardListPanel: no tile template " + TemplateOf(spec->kind));
            // A node without the tile component is of no use and would otherwise stay behind under
            // _cache.
            if (node) node->DestroyImmediate();
            return nullptr;
        }
        // Only a newly made tile needs Init; a pooled one went through it when it was created.
        item->Init();
    }
    item->InitWithData(vo);
    item->SetActive(true);
    // The tile stays invisible until DisplayOneItem reveals it.
    item->SetAlpha(0);
    return item;
}

// --- showing -------------------------------------------------------------------------------------

void LotteryRewardListPanel::ShowWithData(const std::vector<std::shared_ptr<DataAward>>& list) {
    // Tiles of the previous draw go back first, so that the loop below can reuse them.
    ReleaseItems();
    // The count is 1 or TEN_DRAW, nothing between: an empty list or one card gives 1, two or more
    // give TEN_DRAW.
    _drawCount = list.size() < 2 ? 1 : LotteryManager::TEN_DRAW;
    for (const auto& award : list)
        if (LotteryRewardItemBase* item = GetAwardItem(award)) _itemList.emplace_back(item);
    SetShown(_controlNode, false);
    // Sections come in order of group id, then cards by award id: a tape with id 3 in group 3
    // follows a coin with id 9 in group 1. Equal cards keep their drawn order. The comparison
    // dereferences both sides, which works because null tiles were never added.
    std::stable_sort(_itemList.begin(), _itemList.end(),
                     [](const Ref<LotteryRewardItemBase>& a, const Ref<LotteryRewardItemBase>& b) {
                         if (a->GroupId() != b->GroupId()) return a->GroupId() < b->GroupId();
                         return a->Id() < b->Id();
                     });
    ShowEntry();
}

void LotteryRewardListPanel::ShowEntry() {
    Node* list = _rewardListNode.get();
    if (list) {
        Vec3 p = list->rectTransform().localPosition();
        // The list is moved up by a screen height before the panel is shown, so that it can drop
        // in from above.
        list->rectTransform().SetLocalPosition({p.x, Screen::height(), p.z});
    }
    SetShown(_controlNode, false);
    SetShown(_btnSkip, false);
    UIManager::ShowPanel<LotteryRewardListPanel>();
    // The reveal waits for the slide to end, and the skip button appears only then, so there is a
    // running routine for it to stop. The routine is started under a name because OnClickSkip
    // stops it by that name.
    auto start = Bind(this, [this] {
        SetShown(_btnSkip, true);
        StartRoutine(OnItemAppearing(), APPEARING_ROUTINE);
    });
    if (!list) {
        start();
        return;
    }
    Tweens::Kill(list);
    Tweens::LocalMoveY(list, 0, SLIDE_SECONDS).SetEase(Ease::OutBounce).OnComplete(start);
}

Node* LotteryRewardListPanel::GroupNode(int groupId) const {
    switch (groupId) {
        case 1:
            return _group1.get();
        case 2:
            return _group2.get();
        case 3:
            return _group3.get();
        default:
            return _group4.get();
    }
}

void LotteryRewardListPanel::DisplayOneItem(LotteryRewardItemBase& item, bool directly) {
    // A tile without data reports group −1 and falls to the fourth group. If the group node is
    // absent, the tile keeps its present parent.
    if (Node* group = GroupNode(item.GroupId())) item.node()->SetParent(group, false);
    if (directly)
        item.ShowDirectly();
    else
        item.Show();
    SoundManager::Play(SoundManager::SFXPath::UIReward(), 0, REWARD_VOLUME);
}

void LotteryRewardListPanel::SetScrolling(bool on) {
    if (ScrollRect* scroll = _scrollRect.get()) {
        // Movement is stopped in both directions of the switch, so no leftover momentum shifts the
        // content.
        scroll->StopMovement();
        scroll->SetEnabled(on);
    }
}

void LotteryRewardListPanel::RefreashLayouts() {
    // The groups are rebuilt before the content, so that the content's height follows from their
    // new sizes.
    for (const auto& group : {_group1, _group2, _group3, _group4})
        if (group) LayoutRebuilder::ForceRebuild(*group);
    if (_contentNode) LayoutRebuilder::ForceRebuild(*_contentNode);
}

Routine LotteryRewardListPanel::OnItemAppearing() {
    SetScrolling(false);
    Node* content = _contentNode.get();
    float remembered = content ? HeightOf(*content) : 0;
    if (content) content->rectTransform().SetAnchoredPosition({0, 0});
    // The routine pauses between tiles, and ReleaseItems may clear _itemList meanwhile; looping
    // over a copy keeps the iteration valid.
    auto items = _itemList;
    for (const auto& item : items) {
        if (!item) continue;
        DisplayOneItem(*item, false);
        RefreashLayouts();
        // The content moves only when a tile made it taller. If it was 120 high and is now 260, it
        // slides to local y 260 over half a second; a tile that fits beside others causes no move.
        if (content && HeightOf(*content) > remembered) {
            remembered = HeightOf(*content);
            Tweens::Kill(content);
            Tweens::LocalMoveY(content, remembered, GROW_SECONDS);
        }
        co_await Seconds{ITEM_SECONDS};
        RefreashLayouts();
    }
    co_await NextFrame{};
    SetScrolling(true);
    SetShown(_controlNode, true);
    SetShown(_btnSkip, false);
}

void LotteryRewardListPanel::OnClickSkip() {
    SetShown(_btnSkip, false);
    // The stopped routine never reaches its last lines, so OnAllItemsAppearing has to restore
    // scrolling and the control buttons itself.
    StopRoutine(APPEARING_ROUTINE);
    StartRoutine(OnAllItemsAppearing(), ALL_APPEARING_ROUTINE);
}

Routine LotteryRewardListPanel::OnAllItemsAppearing() {
    SetScrolling(false);
    // Tiles already revealed are included; ShowDirectly ends a fade in progress and gives a
    // finished tile the same look again. The loop has no pause, so it needs no copy of the list.
    for (const auto& item : _itemList)
        if (item) DisplayOneItem(*item, true);
    RefreashLayouts();
    SetShown(_controlNode, true);
    co_await NextFrame{};
    if (Node* content = _contentNode.get()) {
        // The slide from the last revealed tile may still be running and would pull against this
        // one. Scrolling returns only once the new slide is over.
        Tweens::Kill(content);
        Tweens::LocalMoveY(content, HeightOf(*content), SKIP_SECONDS).OnComplete(Bind(this, [this] {
            SetScrolling(true);
        }));
    } else {
        SetScrolling(true);
    }
}

// --- leaving -------------------------------------------------------------------------------------

void LotteryRewardListPanel::ReleaseItems() {
    for (const auto& item : _itemList) {
        if (!item) continue;
        int group = item->GroupId();
        // This mirrors the kinds in TileOf: groups 1 and 2 are blocks, 3 bars, the rest covers. A
        // mismatch would hand out a tile of the wrong template later.
        auto& pool = group == 1 || group == 2 ? _cacheBlocks : group == 3 ? _cacheBars : _cacheCovers;
        if (Node* cache = _cache.get()) item->node()->SetParent(cache, false);
        item->node()->rectTransform().SetLocalPosition({0, 0, 0});
        pool.push_back(item);
    }
    _itemList.clear();
}

void LotteryRewardListPanel::ResetLayout() {
    if (Node* content = _contentNode.get()) {
        auto& rect = content->rectTransform();
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({rect.sizeDelta().x, CONTENT_HEIGHT});
    }
    // The groups take the first group's width and no height, so this belongs after ReleaseItems,
    // when they hold no tiles.
    float width = _group1 ? _group1->rectTransform().sizeDelta().x : 0;
    for (const auto& group : {_group1, _group2, _group3, _group4})
        if (group) group->rectTransform().SetSizeDelta({width, 0});
    RefreashLayouts();
}

void LotteryRewardListPanel::OnClickOK() {
    ReleaseItems();
    ResetLayout();
    ClosePanel();
}

void LotteryRewardListPanel::OnClickAgain() {
    // The count is copied before the panel closes, and the handler runs last, when the tiles are
    // already back in their pools for the next draw. The handler is tested because calling an
    // empty std::function throws.
    int number = _drawCount;
    ReleaseItems();
    ClosePanel();
    Log::Info(FString::Format("------ OnClickAgain: {0}", number));
    if (OnLotteryAgain) OnLotteryAgain(number);
}

// --- sharing -------------------------------------------------------------------------------------

std::optional<RectInt> LotteryRewardListPanel::ShareRect(Rect content, Vec2 screen) {
    int width = static_cast<int>(content.width * SHARE_WIDTH);
    int height = static_cast<int>(static_cast<float>(width) * SHARE_RATIO);
    // The size is limited to the screen before the position, so the upper bounds of the clamps
    // below cannot fall under 0. A 1080 × 1920 content at the origin of an equal screen gives
    // width 1026, height 1358, x 27 and y 281.
    width = std::min(width, static_cast<int>(screen.x));
    height = std::min(height, static_cast<int>(screen.y));
    if (width <= 0 || height <= 0) return std::nullopt;
    int x = static_cast<int>(content.x + (content.width - static_cast<float>(width)) * 0.5f);
    int y = static_cast<int>(content.y + (content.height - static_cast<float>(height)) * 0.5f);
    x = std::clamp(x, 0, static_cast<int>(screen.x) - width);
    y = std::clamp(y, 0, static_cast<int>(screen.y) - height);
    return RectInt{x, y, width, height};
}

void LotteryRewardListPanel::OnClickShare() {
    ShareLotteryScreen();
}

void LotteryRewardListPanel::ShareLotteryScreen() {
    StartRoutine(CR_Share());
}

Routine LotteryRewardListPanel::CR_Share() {
    Node* list = _rewardListNode.get();
    if (list) {
        // The list is shrunk and shifted for the picture and the buttons are hidden; the frame's
        // wait lets these changes be drawn.
        list->rectTransform().SetLocalScale({SHARE_SCALE, SHARE_SCALE, 1});
        list->rectTransform().SetAnchoredPosition({0, SHARE_OFFSET_Y});
    }
    SetShown(_controlNode, false);
    co_await NextFrame{};

    Vec2 screen{Screen::width(), Screen::height()};
    auto rect = ShareRect(node()->rectTransform().WorldRect(), screen);
    TexturePtr picture = rect ? ScreenRenderer::current().ReadPixels(*rect) : nullptr;
    co_await EndOfFrame{};

    // Success and failure both run on to the lines that bring back the buttons and the list's
    // normal scale and position.
    if (picture)
        ShareManager::Instance()->ShareWithScreenShot(picture, ShareManager::Instance()->GetLotteryMessage());
    else
        Log::Error("LotteryRewardListPanel: the result could not be captured");
    SetShown(_controlNode, true);
    if (list) {
        list->rectTransform().SetLocalScale({1, 1, 1});
        list->rectTransform().SetAnchoredPosition({0, 0});
    }
}
