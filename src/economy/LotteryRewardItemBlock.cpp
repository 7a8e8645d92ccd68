/*
 * Fills a block tile according to the award's type. The base first stores the data and resets the
 * shared parts, then the section badge is chosen by group id, and one of three content nodes is
 * switched on with its picture. Coins and tickets use the small content and also write a number.
 */
#include "economy/LotteryRewardItemBlock.h"

#include <algorithm>

#include "data/FString.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRewardItemBlock);

namespace {

void ShowContent(const Ref<Node>& content, const Ref<Image>& icon, const SpritePtr& sprite) {
    if (content) content->SetActive(true);
    if (icon) icon->SetSprite(sprite);
}

}  // namespace

void LotteryRewardItemBlock::VisitFields(FieldVisitor& v) {
    LotteryRewardItemBase::VisitFields(v);
    v.Field("_tagsSprites", _tagsSprites);
    v.Field("_contentSmall", _contentSmall);
    v.Field("_iconSmall", _iconSmall);
    v.Field("_txtNum", _txtNum);
    v.Field("_contentMid", _contentMid);
    v.Field("_iconMid", _iconMid);
    v.Field("_contentBig", _contentBig);
    v.Field("_iconBig", _iconBig);
}

void LotteryRewardItemBlock::InitWithData(const LotteryRewardVO& vo) {
    LotteryRewardItemBase::InitWithData(vo);
    // A reused tile may have shown another size before, so all three contents go off and the
    // switch below turns on at most one.
    for (const auto& content : {_contentSmall, _contentMid, _contentBig})
        if (content) content->SetActive(false);
    if (_tagImage && !_tagsSprites.empty()) {
        int last = static_cast<int>(_tagsSprites.size()) - 1;
        // Group ids start at 1 and indexes at 0, and the clamp keeps odd ids in range: with three
        // badges, group 2 takes index 1 and group 4 takes index 2, the last.
        const std::string& badge = _tagsSprites[static_cast<size_t>(std::clamp(vo.groupId - 1, 0, last))];
        // The text is cut at the first slash: "a/b" gives atlas "a" and sprite "b". Without a
        // slash the badge gets no sprite.
        size_t split = badge.find('/');
        _tagImage->SetSprite(
            split == std::string::npos
                ? nullptr
                : ResourcesManager::GetSprite(badge.substr(0, split), badge.substr(split + 1)));
    }
    switch (vo.Type()) {
        case AwardType::coin:
            ShowContent(_contentSmall, _iconSmall, vo.sprite);
            if (_txtNum) _txtNum->SetText(FString::Format("x{0}", vo.Count()));
            break;
        case AwardType::ticket:
            ShowContent(_contentSmall, _iconSmall, vo.sprite);
            if (_txtNum) _txtNum->SetText("x1");
            break;
        case AwardType::photoFrame:
        case AwardType::tag:
        case AwardType::Shape:
            ShowContent(_contentMid, _iconMid, vo.sprite);
            break;
        case AwardType::chargeCover:
            ShowContent(_contentBig, _iconBig, vo.sprite);
            break;
        // Type() yields UnKnown for a null award, so in this case vo.award is set and can be
        // dereferenced.
        case AwardType::pen:
            // The icons have no picture for pens; their brush picture stands in.
            ShowContent(_contentMid, _iconMid, ResourcesManager::GetColorBrushUISprite(vo.award->icon));
            break;
        // Other types keep all three contents hidden.
        default:
            break;
    }
}
