#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class LineSelectItem;
class PenSelectItem;
class TapeSelectItem;
class UserNotepadData;

// The brush picker: the line, tape and pen styles the user owns, one tab each. Choosing one arms
// a stroke of that style on the page.
class TemplateLineSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TemplateLineSelectPanel)
public:
    enum Tab { LINE = 0, TAPE = 1, PEN = 2 };

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> lineContent{};
    platform::Ref<platform::Node> tapeContent{};
    platform::Ref<platform::Node> penContent{};
    // Per tab: its highlight and its list.
    std::vector<platform::Ref<platform::Node>> selectImages{};
    std::vector<platform::Ref<platform::Node>> contents{};
    platform::Ref<platform::Button> lineButton{};
    platform::Ref<platform::Button> tapeButton{};
    platform::Ref<platform::Button> penButton{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<LineSelectItem>> lineList{};
    std::vector<platform::Ref<TapeSelectItem>> tapeList{};
    std::vector<platform::Ref<PenSelectItem>> penList{};
    int lastSelectIndex{LINE};

    // Shows the tab used last (the page is not read).
    void Show(const std::shared_ptr<UserNotepadData>& page);
    void ShowLine();
    void ShowTape();
    void ShowPen();
    void UpdateSelect(int tab);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
