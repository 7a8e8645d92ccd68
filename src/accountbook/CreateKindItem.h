#pragma once

#include <memory>

#include "data/DataCreateKind.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

// One icon of the kind creator's groups; only the chosen one is marked.
class CreateKindItem : public platform::Component {
    PLATFORM_COMPONENT(CreateKindItem)
public:
    static constexpr float ICON_SCALE{0.7f};

    platform::Ref<platform::Image> iocn;
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Button> button;
    int kindID{0};

    void Init(const std::shared_ptr<DataCreateKind>& createKind);
    // Raises UIMessage::OnSelectKindIcon with its id.
    void OnSelect();
    void OnSelectKindIcon(int iconID);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::SignalToken m_selectToken{};
};
