#pragma once

#include <functional>
#include <string>

#include "framework/UIPanelBase.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class Text;
class Image;
class CanvasGroup;
}  // namespace platform

enum class MessageBoxStyle { Tip = 0, OneButton = 1, Confirm = 2 };

// The one message panel: a tip that flashes and closes itself, or a box with a title, a text, an
// optional picture and one or two buttons (a buy button with a price instead of confirm).
class MessageBox : public UIPanelBase {
    PLATFORM_COMPONENT(MessageBox)
public:
    platform::Ref<platform::Node> tipStyle;
    platform::Ref<platform::Node> buttonStyle;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> confirmBuyButton;
    platform::Ref<platform::Button> cancelButton;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> contextText;
    platform::Ref<platform::Text> tipText;
    platform::Ref<platform::Text> confirmBuyText;
    platform::Ref<platform::CanvasGroup> tipcanvas;
    platform::Tween tweener;
    platform::Ref<platform::Text> confirmText;
    platform::Ref<platform::Text> cancelText;
    platform::Ref<platform::Node> imagContext;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> imagContextText;
    platform::Ref<platform::Node> topIcon;

    void Init() override;
    void SetText(MessageBoxStyle style, const std::string& title, const std::string& context,
                 std::function<void()> confirmCallBack, std::function<void()> cancelCallBack,
                 const std::string& confirmLabel, const std::string& cancelLabel, platform::SpritePtr image,
                 int price);
    void SetIconSaveSize();

    void VisitFields(platform::FieldVisitor& v) override;
};
