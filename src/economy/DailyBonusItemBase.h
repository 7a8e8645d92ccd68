#pragma once

#include <functional>

#include "economy/DailyBonusVO.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace platform

// One day of a sign-in board: its day label and award icon, the outline of today, the claimed mark
// and the stamp that lands on today's tile.
class DailyBonusItemBase : public platform::Component {
    PLATFORM_COMPONENT(DailyBonusItemBase)
public:
    static inline const std::string K_STAR_ANIMATION{"Ten continuous pumping"};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::CanvasGroup> _canvasGroup{};
    platform::Ref<platform::SkeletonAnimation> _fxStar{};
    platform::Ref<platform::Text> _txtDayLabel{};
    platform::Ref<platform::Node> _outline{};
    // The stamp.
    platform::Ref<platform::Image> _markRed{};
    // The claimed mark.
    platform::Ref<platform::Node> _markGreen{};
    platform::Ref<platform::Image> _iconImage{};

    // --- state -----------------------------------------------------------------------------------
    DailyBonusVO _vo{};
    bool _isToday{false};

    virtual void Init();
    virtual void InitWithData(const DailyBonusVO& vo);
    virtual void Show();
    void ShowDirectly();
    // Stamps the tile: at once (after 0.1 s) with `skip`, else with its fill, bounce and stars.
    void ShowGetAnim(std::function<void()> done, bool skip);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    platform::Tween m_fade{};
};
