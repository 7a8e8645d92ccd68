#pragma once

#include <memory>

#include "journal/BrushStyleItem.h"
#include "platform/render/Sprite.h"

struct DataTapeItem;

// A tape style with its rarity frame: in the brush picker its button arms the tape; the award
// popup, the store and the card-draw rules show it with a sprite or a row of their own.
class TapeSelectItem : public BrushStyleItem {
    PLATFORM_COMPONENT(TapeSelectItem)
public:
    platform::Ref<platform::Image> levelFrame{};
    std::shared_ptr<DataTapeItem> config{};

    void Init(const platform::SpritePtr& sprite);
    void Init(const std::shared_ptr<DataTapeItem>& row);
    void CreateTape() { Choose(); }

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    bool IsArmed() const override;
    void Arm() override;
    bool HasStyle() const override { return config != nullptr; }
};
