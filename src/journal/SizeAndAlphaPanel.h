#pragma once

#include <memory>

#include "journal/StrokeStylePanel.h"

namespace platform {
class Button;
}

class TemplatePen;

// The style of a colour pen: sizes and opacity, for the next pen stroke or a selected one.
class SizeAndAlphaPanel : public StrokeStylePanel {
    PLATFORM_COMPONENT(SizeAndAlphaPanel)
public:
    platform::Ref<platform::Button> closeButton{};
    platform::Ref<TemplatePen> currentPen{};

    void Show(const std::shared_ptr<NotepadLineDataBase>& record, TemplatePen* pen);
    void UpdateSize(const std::shared_ptr<NotepadLineDataBase>& record);
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnAlpha(float percent) override;
};
