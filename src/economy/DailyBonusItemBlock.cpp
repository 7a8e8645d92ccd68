/*
 * Adds a small and a larger layout to the common tile and picks one by the award's type. The base
 * fill runs first and sets the state, then this class chooses the layout.
 */
#include "economy/DailyBonusItemBlock.h"

#include "data/FString.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(DailyBonusItemBlock);

void DailyBonusItemBlock::VisitFields(FieldVisitor& v) {
    DailyBonusItemBase::VisitFields(v);
    v.Field("_contentSmall", _contentSmall);
    v.Field("_iconSmall", _iconSmall);
    v.Field("_txtNum", _txtNum);
    v.Field("_contentMid", _contentMid);
    v.Field("_iconMid", _iconMid);
    v.Field("_contentBig", _contentBig);
    v.Field("_iconBig", _iconBig);
}

void DailyBonusItemBlock::InitWithData(const DailyBonusVO& vo) {
    DailyBonusItemBase::InitWithData(vo);
    // All groups are hidden first, so a refilled tile never shows two layouts at once.
    for (const auto& content : {_contentSmall, _contentMid, _contentBig})
        if (content) content->SetActive(false);
    // A day without an award has the type UnKnown and so takes the larger layout.
    bool small = vo.Type() == AwardType::coin || vo.Type() == AwardType::ticket;
    if (small) {
        if (_contentSmall) _contentSmall->SetActive(true);
        if (_iconSmall) _iconSmall->SetSprite(vo.sprite);
        if (_txtNum) _txtNum->SetText(FString::Format("x{0}", vo.count));
    } else {
        if (_contentMid) _contentMid->SetActive(true);
        if (_iconMid) _iconMid->SetSprite(vo.sprite);
    }
}
