#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
}

struct DataBookCover;

// One cover of the cover picker, in the rarity frame its picture's name gives.
class BookCoverItem : public platform::Component {
    PLATFORM_COMPONENT(BookCoverItem)
public:
    platform::Ref<platform::Image> cover{};
    platform::Ref<platform::Image> levelFrame{};

    // A missing picture shows nothing, in no frame.
    void Init(const platform::SpritePtr& sp);
    void Init(const DataBookCover& data);

    void VisitFields(platform::FieldVisitor& v) override;
};
