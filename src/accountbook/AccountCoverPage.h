#pragma once

#include <memory>
#include <vector>

#include "data/DataAccountCover.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Node;
}

class AccountCoverItem;

// One page of cover cells; cells are made on demand and reused.
class AccountCoverPage : public platform::Component {
    PLATFORM_COMPONENT(AccountCoverPage)
public:
    platform::Ref<platform::Node> content;
    std::vector<platform::Ref<AccountCoverItem>> itemList;

    void Init(const std::vector<std::shared_ptr<DataAccountCover>>& dataList);

    void VisitFields(platform::FieldVisitor& v) override;
};
