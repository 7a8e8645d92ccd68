#pragma once

#include <memory>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

class NotepadLineDataBase;
class NotepadTextData;
class TemplateLine;
class TemplateTape;

// A colour swatch. It colours a text, the next stroke's style or a selected stroke, and shows its
// mark while its colour is the one chosen last.
class TextColorItem : public platform::Component {
    PLATFORM_COMPONENT(TextColorItem)
public:
    platform::Ref<platform::Image> icon{};
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Button> button{};
    platform::Color color{};
    std::shared_ptr<NotepadTextData> textData{};
    std::shared_ptr<NotepadLineDataBase> lineData{};
    platform::Ref<TemplateLine> currentLine{};
    platform::Ref<TemplateTape> currentTape{};

    void Init(const std::shared_ptr<NotepadTextData>& text, const platform::Color& colour);
    void Init(const std::shared_ptr<NotepadLineDataBase>& stroke, const platform::Color& colour,
              TemplateLine* line, TemplateTape* tape);
    // Applies to nothing; marked when `selectColor` (a colour text) is this colour.
    void Init(const platform::Color& colour, const std::string& selectColor);
    // The swatch's button.
    void SetRGB();
    void Clear();

    // What a chosen colour does: a text takes it and is redrawn; a line or a tape takes it as the
    // next stroke's style or on its selected element (a tape on its backing); a pen takes none.
    static void ApplyColor(const std::shared_ptr<NotepadTextData>& text,
                           const std::shared_ptr<NotepadLineDataBase>& stroke, TemplateLine* line,
                           TemplateTape* tape, const platform::Color& colour);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tint(const platform::Color& colour);
    void Mark(bool shown);
    void OnSelectColor(platform::Color chosen);

    platform::SignalToken m_colorToken{};
};
