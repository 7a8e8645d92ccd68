#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class RectTransform;
}  // namespace platform

struct DataTagItem;

// A sticker icon with its rarity frame. In the sticker picker its button puts the sticker on the
// page; other screens show it with a sprite of their own.
class TagSelectItem : public platform::Component {
    PLATFORM_COMPONENT(TagSelectItem)
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> levelFrame;
    platform::Ref<platform::Button> button;
    std::shared_ptr<DataTagItem> config;
    platform::RectTransform* rectTransform_{nullptr};

    // A missing picture shows an empty sticker without a frame.
    void Init(const platform::SpritePtr& sprite);
    void Init(const std::shared_ptr<DataTagItem>& row);
    // Adds the sticker at the visible page centre, shows it in the editor and closes the picker.
    void Create();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    platform::Routine CR_Create();
};
