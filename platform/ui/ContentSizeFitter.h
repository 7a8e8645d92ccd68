#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"

namespace platform {

// Sizes its own node to the node's minimum or preferred layout size (a text's height, a
// layout group's content) on the axes asked for.
class ContentSizeFitter : public Component, public LayoutController {
    PLATFORM_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_fit[0]; }
    FitMode verticalFit() const { return m_fit[1]; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    void SetLayout(int axis) override;
    bool controlsSelf() const override { return true; }

    void VisitFields(FieldVisitor& v) override;

private:
    FitMode m_fit[2]{FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace platform
