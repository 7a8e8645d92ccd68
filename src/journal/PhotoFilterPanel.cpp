/*
 * Previews a photo with a colour filter and finishes the edit begun in the cut panels. A tapped
 * row writes the filter to the photo itself and raises the selection event; this panel only
 * follows that event to change the preview's material. The filter is thus drawn by a material over
 * the texture, and the texture's pixels are not changed here.
 */
#include "journal/PhotoFilterPanel.h"

#include "data/ConfigManager.h"
#include "data/PhotoData.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/ImageEditorPanel.h"
#include "journal/PhotoFilterItem.h"
#include "journal/PhotoFramePanel.h"
#include "journal/PhotoShapePanel.h"
#include "journal/PickerList.h"
#include "journal/TemplateImage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PhotoFilterPanel);

void PhotoFilterPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("image", image);
    v.Field("doneButton", doneButton);
    v.Field("closeButton", closeButton);
}

void PhotoFilterPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (doneButton) doneButton->onClick.Connect(this, &PhotoFilterPanel::Complete);
    if (closeButton) closeButton->onClick.Connect(this, &PhotoFilterPanel::ClosePanel);
}

void PhotoFilterPanel::AddListener() {
    m_filterToken = UIMessage::OnSelectFliter.Connect(this, &PhotoFilterPanel::OnSelectFliter);
}

void PhotoFilterPanel::RemoveListener() {
    UIMessage::OnSelectFliter.Disconnect(m_filterToken);
}

MaterialPtr PhotoFilterPanel::FilterMaterial(int filterId) {
    // Id 0 means no filter, and a null material takes the previous one off the preview.
    if (filterId == 0) return nullptr;
    auto row = ConfigManager::dataPhotoFilters.Get(filterId);
    return row ? ResourcesManager::GetMaterial(row->material) : nullptr;
}

void PhotoFilterPanel::Show(const std::shared_ptr<PhotoData>& photo) {
    currentPhoto = photo;
    PickerList::Show(content.get(), itemList, ConfigManager::dataPhotoFilters.datas,
                     [&](PhotoFilterItem& row, const auto& filter) {
                         row.Init(photo, filter->id, ResourcesManager::GetFilterSprite(filter->ui));
                     });
    RawImage* preview = image.get();
    if (!preview || !photo) return;
    preview->SetTexture(photo->texture);
    if (photo->texture)
        preview->rectTransform().SetSizeDelta(
            TemplateImage::FitSize(float(photo->texture->width()), float(photo->texture->height())));
    preview->SetMaterial(FilterMaterial(photo->fliterID));
    // Init switched each row's mark off, so the photo's stored filter is announced again to mark
    // its row. This has to follow the filling of the list, or no row would carry the id yet.
    // Inactive rows are passed over, and a photo without a filter raises nothing.
    for (auto& row : itemList)
        if (row && row->node()->activeSelf() && photo->fliterID != 0 && row->OptionId() == photo->fliterID)
            UIMessage::OnSelectFliter.Raise(photo->fliterID);
}

void PhotoFilterPanel::OnSelectFliter(int filterId) {
    if (RawImage* preview = image.get()) preview->SetMaterial(FilterMaterial(filterId));
}

void PhotoFilterPanel::Complete() {
    // Must come before the cut panels close: closing one sets the photo's texture back to
    // originalTexture, which would discard the cut if it were not yet the photo's own.
    if (auto* photos = UIManager::GetUIPanel<ImageEditorPanel>()) photos->SetCutImage();
    UIManager::ClosePanel<PhotoShapePanel>();
    UIManager::ClosePanel<PhotoFramePanel>();
    ClosePanel();
}

void PhotoFilterPanel::OnClosePanel() {
    if (RawImage* preview = image.get()) {
        preview->SetTexture(nullptr);
        preview->SetMaterial(nullptr);
    }
    currentPhoto = nullptr;
}
