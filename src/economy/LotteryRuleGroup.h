#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAward.h"
#include "data/DataGacha.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {
class Node;
}

// One award type of an event machine's pool: a tile per pool row, made once from the item
// template (its "Icon" image and "Rare/Label" text) under `content`.
class LotteryRuleGroup : public platform::Component {
    PLATFORM_COMPONENT(LotteryRuleGroup)
public:
    std::string itemTemplate{"LotteryRuleItem"};
    platform::Ref<platform::Node> content;

    // Fills the group on the first call only.
    void UpdateData(const std::vector<std::shared_ptr<DataGacha>>& list);
    bool filled() const { return m_filled; }

    // The picture of a pool row's award, from the configuration row of its kind; null (logged)
    // for a kind a rule group does not show or a row that is missing.
    static platform::SpritePtr TileSprite(const DataAward& award);

    void VisitFields(platform::FieldVisitor& v) override;

private:
    bool m_filled{false};
};
