#pragma once

#include <memory>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Node;
}

struct DataNote;
class TemplateItem;

// A page of template rows, filled the way the template picker fills its list.
class TemplateSelectPage : public platform::Component {
    PLATFORM_COMPONENT(TemplateSelectPage)
public:
    platform::Ref<platform::Node> content;
    std::vector<platform::Ref<TemplateItem>> itemList;

    void Init(const std::vector<std::shared_ptr<DataNote>>& templates);

    void VisitFields(platform::FieldVisitor& v) override;
};
