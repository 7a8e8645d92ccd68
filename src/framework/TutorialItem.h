#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Node;
}

// One step of a tour, set in the tour's template: the text of its guide bubble and, for a step that
// points at something on the screen below the tour, that node's scene path.
class TutorialItem : public platform::Component {
    PLATFORM_COMPONENT(TutorialItem)
public:
    static constexpr std::string_view GUIDE_NODE{"GuideNode"};

    // Localization key of the step's text.
    std::string guideText{};
    // Scene path of the node the step points at ("Canvas/Main/ChargeMainPanel/Keypad"); empty for
    // a step that stays where its template put it.
    std::string target{};

    // Where the guide bubble goes: the child named "GuideNode", or the step itself.
    platform::Node* GuideNode() const;
    bool HasTarget() const { return !target.empty(); }
    // Lays the step over its target's rectangle; false when there is no target or it is missing
    // or inactive.
    bool FollowTarget();

    void VisitFields(platform::FieldVisitor& v) override;
};
