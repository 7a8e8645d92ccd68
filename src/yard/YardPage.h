#pragma once

#include <memory>
#include <vector>

#include "data/DataYardScene.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

// A page of the scene carousel: an unlocked scene on its own, or up to two locked scenes' pictures
// under a mask.
class YardPage : public platform::Component {
    PLATFORM_COMPONENT(YardPage)
public:
    platform::Ref<platform::Image> icon1{};
    platform::Ref<platform::Image> icon2{};
    platform::Ref<platform::Node> mask{};

    std::vector<std::shared_ptr<DataYardScene>> scenes{};

    void Init(const std::vector<std::shared_ptr<DataYardScene>>& list);
    // Either icon is shown.
    bool UIDisplay() const;

    void VisitFields(platform::FieldVisitor& v) override;
};
