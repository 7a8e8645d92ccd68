#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

// What the brush picker's rows share: an icon, a selected mark and the choice of their style,
// which shows the mark at once and arms the style on the page 0.1 s later.
class BrushStyleItem : public platform::Component {
public:
    static constexpr float CHOICE_SECONDS{0.1f};

    platform::Ref<platform::Image> icon{};
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Button> button{};

    // The row's button.
    void Choose();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;

    // The row's style is the one the editor's armed stroke of this kind has.
    virtual bool IsArmed() const = 0;
    // Makes the stroke record of the row's style and arms it on the page.
    virtual void Arm() = 0;
    virtual bool HasStyle() const = 0;

private:
    platform::Routine CR_Choose();
};
