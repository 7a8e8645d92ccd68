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
class Node;
}  // namespace platform

struct DataNoteBg;

// A page background icon with its rarity frame. In the background picker its button sets the
// current page's background; other screens show it with a sprite of their own.
class TemplateBgItem : public platform::Component {
    PLATFORM_COMPONENT(TemplateBgItem)
public:
    static inline const std::string NOTHING_BACKGROUND{"Pic_Nothing_Backgrand"};

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> levelFrame;
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Button> button;
    std::shared_ptr<DataNoteBg> currentData;

    // A missing picture shows the plain page without a frame.
    void Init(const platform::SpritePtr& sprite);
    void Init(const std::shared_ptr<DataNoteBg>& row);
    void SetBackgroud();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    platform::Routine CR_SetBackgroud();
};
