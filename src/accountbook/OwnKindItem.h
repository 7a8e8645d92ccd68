#pragma once

#include <memory>

#include "data/KindType.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
struct PointerEventData;
}  // namespace platform

struct KindItemData;
class KindManagePanel;
class OwnKindDrag;

// One of the user's kinds in the kind manager: deleted at once by its button, moved up or down
// the list by dragging its handle, with a placeholder showing where it will land.
class OwnKindItem : public platform::Component {
    PLATFORM_COMPONENT(OwnKindItem)
public:
    static constexpr float ICON_SCALE{0.6f};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Text> kindText;
    platform::Ref<platform::Image> icon;
    platform::Ref<OwnKindDrag> drag;
    platform::Ref<platform::Button> deleteButton;

    // --- state -----------------------------------------------------------------------------------
    // The list the row lies in, with its layout's top margin and row spacing.
    platform::Ref<platform::Node> rect;
    float topPadding{0};
    float spacing{0};
    float height{0};
    // The list position the row will be put at when the drag ends.
    int sibling{0};
    platform::Ref<KindManagePanel> kindManagePanel;
    std::shared_ptr<KindItemData> kindItemData;
    KindType kind{KindType::Expense};
    // From the pointer to the row, kept while dragging.
    platform::Vec3 dragDeltaPos{};

    // --- operations ------------------------------------------------------------------------------
    void Init(std::shared_ptr<KindItemData> data, KindType kindType);
    void DeleteItem();
    void OnBeginDrag(const platform::PointerEventData& data);
    void OnDrag(const platform::PointerEventData& data);
    void OnEndDrag(const platform::PointerEventData& data);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    // The pointer in the list's local space; false when the list has none.
    bool PointerInList(const platform::PointerEventData& data, platform::Vec2& local) const;
    void LeaveLayout(bool leave);

    bool m_dragging{false};
};
