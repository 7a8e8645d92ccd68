/*
 * Fills a tile that has a single picture: the base stores the data and resets the shared parts,
 * then the tag name and the award's sprite are written.
 */
#include "economy/LotteryRewardItemSingle.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRewardItemSingle);

void LotteryRewardItemSingle::VisitFields(FieldVisitor& v) {
    LotteryRewardItemBase::VisitFields(v);
    v.Field("_iconBar", _iconBar);
}

void LotteryRewardItemSingle::InitWithData(const LotteryRewardVO& vo) {
    LotteryRewardItemBase::InitWithData(vo);
    if (_txtTagName) _txtTagName->SetText(vo.tagName);
    if (_iconBar) _iconBar->SetSprite(vo.sprite);
}
