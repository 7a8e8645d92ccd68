#pragma once

#include <memory>
#include <vector>

#include "journal/StrokeStylePanel.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class TemplateLine;
class TemplateTape;
class TextColorItem;

// The style of a brush line or a tape: sizes, the configured colour swatches, a custom colour and
// the opacity, for the next stroke (no element) or for a selected stroke.
class LineEditorPanel : public StrokeStylePanel {
    PLATFORM_COMPONENT(LineEditorPanel)
public:
    platform::Ref<platform::Node> colorContent{};
    platform::Ref<platform::Button> colorPickButton{};
    platform::Ref<platform::Button> closeButton{};

    std::vector<platform::Ref<TextColorItem>> itemList{};
    platform::Ref<TemplateLine> currentLine{};
    platform::Ref<TemplateTape> currentTape{};

    void Show(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line, TemplateTape* tape);
    void UpdateSize(const std::shared_ptr<NotepadLineDataBase>& record);
    void UpdateColor(const std::shared_ptr<NotepadLineDataBase>& record);
    // The three updates on the record shown.
    void Open();
    void ShowColorPickPanel();
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnAlpha(float percent) override;
};
