/*
 * Turns a text record into a laid-out element and keeps its height fitted to the wrapped words.
 * `UpdateText` applies the wording, style and placement, then takes the stored size or falls back
 * to a default width. `UpdateRectSize` is the shared fitting step, used for records without a
 * size, for width drags, for font size changes and once more shortly after each update. Selecting
 * the element also opens the text editor panel, and deselecting closes it.
 */
#include "journal/TemplateText.h"

#include <cmath>

#include "framework/ColorUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTextData.h"
#include "journal/RotateAndResize.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TextEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateText);

void TemplateText::VisitFields(FieldVisitor& v) {
    TemplateBase::VisitFields(v);
    v.Field("showText", showText);
}

void TemplateText::Awake() {
    TemplateBase::Awake();
    // Must be read before a record's font replaces it. `UpdateText` starts from this value, so a
    // reused view does not keep the previous record's font.
    if (Text* text = showText.get()) m_defaultFont = text->font();
}

void TemplateText::SetText(const std::shared_ptr<NotepadTextData>& record, bool selectIt) {
    UpdateText(record);
    if (selectIt)
        SetSelect();
    else
        CancleSelect();
}

void TemplateText::UpdateText(const std::shared_ptr<NotepadTextData>& record) {
    textData = record;
    dataBase = record;
    Text* text = showText.get();
    // The record pointers are already replaced here; with a null record the words on screen stay
    // as they were.
    if (!record || !text) return;
    text->SetText(record->word);
    // Rounded up for display only: 31.2 is shown at 32 while the record keeps its fraction.
    text->SetFontSize(std::ceil(record->fontSize));
    text->SetColor(ColorUtil::RGBA2Color(record->color, record->alpha));
    RectTransform& inner = text->node()->rectTransform();
    inner.Stretch();
    rectTransform().SetAnchoredPosition({record->position.x, record->position.y});
    rectTransform().SetLocalEulerAngles({0, 0, record->rotation});

    std::string font = m_defaultFont;
    if (!record->font.empty()) {
        if (auto asset = ResourcesManager::GetFont(record->font))
            font = asset->family;
        else
            Log::Warning("TemplateText: no font " + record->font + ", the text keeps the view's font");
    }
    text->SetFont(font);

    // Both sides must be set for the stored size to count. A record of width 400 and height 0 gets
    // `DEFAULT_WIDTH`, 650, and a fitted height.
    if (record->width > 0 && record->height > 0) {
        SetSize(record->width, record->height);
    } else {
        // The width goes first because the height the text needs depends on where its lines wrap.
        SetSize(DEFAULT_WIDTH, rectTransform().sizeDelta().y);
        UpdateRectSize();
    }
    // Dragging the width handle re-fits the height to the wrapped text.
    if (RotateAndResize* gestures = rotateAndResize.get())
        gestures->onHorizontalScalUpdate = [this] { UpdateRectSize(); };
    switch (record->format) {
        case 2:
            text->SetAlignment(TextAnchor::MiddleRight);
            break;
        case 1:
            text->SetAlignment(TextAnchor::MiddleCenter);
            break;
        case 0:
            text->SetAlignment(TextAnchor::MiddleLeft);
            break;
        default:
            // A format outside 0 to 2 leaves the alignment the view already had.
            break;
    }
    // The text is laid out again once the frame has drawn it at its new size.
    CancelInvoke("UpdateRectSize");
    // The delayed call may come after the view is gone, so it holds a reference it can test
    // instead of a bare `this`. Cancelling by name beforehand keeps repeated updates from piling
    // up calls.
    Ref<TemplateText> self(this);
    // This applies to stored sizes too, so a stored height holds only until the delayed fit
    // replaces it; the width is kept.
    Invoke("UpdateRectSize", Time::deltaTime(), [self] {
        if (self) self->UpdateRectSize();
    });
}

void TemplateText::UpdateRectSize() {
    Text* text = showText.get();
    if (!text) return;
    // Text that needs 90 makes the element 110 high. Only the element changes here, not the
    // record.
    SetSize(rectTransform().sizeDelta().x, text->preferredHeight() + HEIGHT_PADDING);
}

void TemplateText::SetFontSize(float size) {
    if (Text* text = showText.get()) text->SetFontSize(std::ceil(size));
    UpdateRectSize();
}

void TemplateText::SetSelect() {
    TemplateBase::SetSelect();
    // Also when it was selected already: a second tap brings the text editor back.
    if (auto* styles = UIManager::ShowPanel<TextEditorPanel>())
        styles->Show(textData, TextEditorPanel::TextEditorBtn::Default);
}

void TemplateText::CancleSelect() {
    TemplateBase::CancleSelect();
    // The manager is checked first because deselection can also happen when there is none.
    // `SetText` without selection comes through here as well, so it closes an open text editor.
    if (UIManager::IsInstantiated() && UIManager::GetUIPanel<TextEditorPanel>())
        UIManager::ClosePanel<TextEditorPanel>();
}

void TemplateText::Delete() {
    TemplateBase::Delete();
    NotepadManager::Instance()->DeleteText(textData);
}

void TemplateText::Copy() {
    if (!textData) return;
    // Copied field by field, so a field added to the record has to be added here too, or copies
    // will lack it.
    auto copy = std::make_shared<NotepadTextData>();
    copy->alpha = textData->alpha;
    copy->color = textData->color;
    copy->font = textData->font;
    copy->format = textData->format;
    copy->fontSize = textData->fontSize;
    copy->height = textData->height;
    copy->localRotation = textData->localRotation;
    copy->localScale = textData->localScale;
    copy->rotation = textData->rotation;
    copy->width = textData->width;
    // Shifted on both axes so that the copy does not cover the original exactly.
    copy->position = {textData->position.x + COPY_OFFSET, textData->position.y - COPY_OFFSET};
    NotepadManager* manager = NotepadManager::Instance();
    NotepadManager::SetTextWord(*copy, textData->word);
    manager->AddText(copy);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>()) editor->CreatText(copy);
    manager->PushStack("text_copy");
}

void TemplateText::Clear() {
    // Only the record is let go. A fit still pending from `UpdateText` remains valid, since it
    // reads the text component and not the record.
    textData = nullptr;
    dataBase = nullptr;
}
