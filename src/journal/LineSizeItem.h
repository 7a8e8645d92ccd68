#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

class NotepadLineDataBase;
class TemplateLine;
class TemplatePen;
class TemplateTape;

// A size button of the style panels. Sizes change only the next stroke: with a selected stroke
// the button is dimmed and does nothing.
class LineSizeItem : public platform::Component {
    PLATFORM_COMPONENT(LineSizeItem)
public:
    static constexpr float DIMMED{0.2f};

    platform::Ref<platform::Node> select{};
    // The size this button stands for (set in the item template).
    float size{40};
    std::shared_ptr<NotepadLineDataBase> m_data{};
    platform::Ref<TemplateLine> currentLine{};
    platform::Ref<TemplateTape> currentTape{};
    platform::Ref<TemplatePen> currentPen{};
    platform::Ref<platform::Image> image{};
    platform::Ref<platform::Button> button{};

    void Init(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line, TemplateTape* tape,
              TemplatePen* pen);
    void SetSize();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
