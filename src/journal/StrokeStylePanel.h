#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

class BookData;
class LineSizeItem;
class NotepadLineDataBase;

// What both style panels share: the size buttons with their caption, the opacity slider with its
// percentage, the record they edit, and closing when a page is saved.
class StrokeStylePanel : public UIPanelBase {
public:
    // --- set in the panel template ---------------------------------------------------------------
    std::vector<platform::Ref<LineSizeItem>> sizeItems{};
    platform::Ref<platform::Slider> colorSlider{};
    platform::Ref<platform::Text> alphaText{};
    platform::Ref<platform::Text> sizeText{};

    // --- state -----------------------------------------------------------------------------------
    // The style of the next stroke, or a selected stroke's record.
    std::shared_ptr<NotepadLineDataBase> m_data{};

    void UpdateAlpha(const std::shared_ptr<NotepadLineDataBase>& record);
    void AddListener() override;
    void RemoveListener() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // A change of the slider to `percent`, after its text was set.
    virtual void OnAlpha(float percent) = 0;
    // The size caption is dimmed while a stroke element is edited: sizes are for the next stroke.
    void ShowSizeCaption(bool element);

private:
    void OnSliderChanged(float value);
    void OnSaveNote(std::shared_ptr<BookData> book);

    platform::SignalToken m_saveToken{};
    platform::SignalToken m_sliderToken{};
};
