#pragma once

#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

// Keeps its object clear of a notched phone's cut-outs: on the models that have them, the object's
// rectangle is inset at the bottom and at the top when it is created.
class UIAdapt : public platform::Component {
    PLATFORM_COMPONENT(UIAdapt)
public:
    static constexpr float INSET{50};

    void Adapt();
    static bool IsNotched(std::string_view deviceModel);

protected:
    void Awake() override;
};
