#pragma once

#include <memory>
#include <string>

#include "journal/TemplateBase.h"

namespace platform {
class Text;
}

class NotepadTextData;

// The view of a text. Its height follows the laid-out text; the width is the record's.
class TemplateText : public TemplateBase {
    PLATFORM_COMPONENT(TemplateText)
public:
    static constexpr float DEFAULT_WIDTH{650};
    // Room above and below the laid-out lines.
    static constexpr float HEIGHT_PADDING{20};

    platform::Ref<platform::Text> showText{};
    std::shared_ptr<NotepadTextData> textData{};

    void SetText(const std::shared_ptr<NotepadTextData>& record, bool selectIt);
    void UpdateText(const std::shared_ptr<NotepadTextData>& record);
    void UpdateRectSize();
    void SetFontSize(float size);
    void SetSelect() override;
    void CancleSelect() override;
    void Delete() override;
    void Copy() override;
    void Clear();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    // The template's own font, for records with no font or one that does not exist.
    std::string m_defaultFont{};
};
