#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

struct PhotoData;

// What the frame, shape and filter rows share: an icon, a selected mark shown while the chosen
// option is the row's own, and the photo the choice is for.
class PhotoOptionItem : public platform::Component {
public:
    platform::Ref<platform::Image> icon{};
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Button> button{};
    std::shared_ptr<PhotoData> photo{};

    void Init(const std::shared_ptr<PhotoData>& data, int id, const platform::SpritePtr& picture);
    int OptionId() const { return m_id; }
    // The row's button.
    void Select();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The event a choice of this kind raises (rows listen to it while enabled).
    virtual platform::Signal<int>& Event() const = 0;
    // What a tap on the row does; the frame and shape rows raise their event with their id.
    virtual void Choose();
    void Mark(int chosen);

    int m_id{0};

private:
    platform::SignalToken m_token{};
};
