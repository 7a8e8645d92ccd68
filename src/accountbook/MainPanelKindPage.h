#pragma once

#include <memory>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Node;
}

struct KindItemData;
class MainPanelKindItem;

// One page of kind cells in the entry screen's carousel; cells are made on demand and reused.
class MainPanelKindPage : public platform::Component {
    PLATFORM_COMPONENT(MainPanelKindPage)
public:
    platform::Ref<platform::Node> content;
    std::vector<platform::Ref<MainPanelKindItem>> itemList;

    void Init(const std::vector<std::shared_ptr<KindItemData>>& datas);

    void VisitFields(platform::FieldVisitor& v) override;
};
