#pragma once

#include <memory>

#include "journal/TemplateBase.h"

namespace platform {
class Image;
}

class NotepadTagsData;

// The view of a sticker.
class TemplateTags : public TemplateBase {
    PLATFORM_COMPONENT(TemplateTags)
public:
    platform::Ref<platform::Image> icon{};
    std::shared_ptr<NotepadTagsData> tagsData{};

    // A newly placed sticker: shown, written back and selected.
    void CreateTags(const std::shared_ptr<NotepadTagsData>& record);
    // A sticker whose row is missing shows nothing but stays on the page.
    void SetTags(const std::shared_ptr<NotepadTagsData>& record);
    void Delete() override;
    void Copy() override;
    void Clear();

    void VisitFields(platform::FieldVisitor& v) override;
};
