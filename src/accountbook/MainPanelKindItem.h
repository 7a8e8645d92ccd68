#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

struct KindItemData;

// One tappable kind on the entry screen's kind pages. Choosing a kind (or saving a charge) clears
// every cell's mark; the tapped cell then shows its own.
class MainPanelKindItem : public platform::Component {
    PLATFORM_COMPONENT(MainPanelKindItem)
public:
    static constexpr float ICON_SCALE{0.8f};

    platform::Ref<platform::Text> m_name;
    platform::Ref<platform::Image> m_icon;
    platform::Ref<platform::Node> m_selectImage;
    platform::Ref<platform::Button> m_button;
    std::shared_ptr<KindItemData> kindData;

    void Init(std::shared_ptr<KindItemData> data);
    void OnClick();
    void ShowClick(bool flag);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SignalToken m_setKindToken{};
    platform::SignalToken m_addChargeToken{};
};
