/*
 * One SetText call fills the panel and picks which of its parts are visible. A tip shows a single
 * text and closes when its fade completes; a box connects its buttons, and each of them closes the
 * panel before running the caller's callback. Init takes the old button handlers away, so it has
 * to come before SetText, which only adds them.
 */
#include "framework/MessageBox.h"

#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MessageBox);

namespace {

// Both Show overloads and SetLabel skip an empty reference, so a template may leave parts out.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->node()->SetActive(shown);
}
void SetLabel(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void MessageBox::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("tipStyle", tipStyle);
    v.Field("buttonStyle", buttonStyle);
    v.Field("confirmButton", confirmButton);
    v.Field("confirmBuyButton", confirmBuyButton);
    v.Field("cancelButton", cancelButton);
    v.Field("titleText", titleText);
    v.Field("contextText", contextText);
    v.Field("tipText", tipText);
    v.Field("confirmBuyText", confirmBuyText);
    v.Field("tipcanvas", tipcanvas);
    v.Field("confirmText", confirmText);
    v.Field("cancelText", cancelText);
    v.Field("imagContext", imagContext);
    v.Field("iconImage", iconImage);
    v.Field("imagContextText", imagContextText);
    v.Field("topIcon", topIcon);
}

void MessageBox::Init() {
    // Without this, callbacks from an earlier showing would run along with the new ones.
    for (auto* button : {cancelButton.get(), confirmButton.get(), confirmBuyButton.get()})
        if (button) button->onClick.DisconnectAll();
}

void MessageBox::SetText(MessageBoxStyle style, const std::string& title, const std::string& context,
                         std::function<void()> confirmCallBack, std::function<void()> cancelCallBack,
                         const std::string& confirmLabel, const std::string& cancelLabel, SpritePtr image,
                         int price) {
    node()->SetAsLastSibling();
    SetLabel(titleText, title);
    SetLabel(contextText, context);
    // The context goes to the plain and the picture layout alike; which one is seen is decided
    // further down.
    SetLabel(imagContextText, context);
    if (image && iconImage) iconImage->SetSprite(image);
    // A fade still running from an earlier tip would close the panel while it shows the new
    // message.
    tweener.Kill();

    if (style == MessageBoxStyle::Tip) {
        Show(tipStyle, true);
        SetLabel(tipText, context);
        Show(buttonStyle, false);
        if (tipcanvas) {
            // The fade may finish after the box has been destroyed, so the handler holds a Ref and
            // tests it rather than using a bare this.
            Ref<MessageBox> self(this);
            tweener = Tweens::Fade(tipcanvas.get(), 1.0f, 1.5f).SetEase(Ease::Flash).OnComplete([self] {
                if (!self) return;
                self->tweener = {};
                self->ClosePanel();
            });
        }
        return;
    }

    Show(tipStyle, false);
    Show(buttonStyle, true);
    auto arm = [this](Button* button, std::function<void()> callback) {
        if (!button) return;
        button->onClick.Connect(this, [this, callback] {
            // The box closes first; then the caller's action runs.
            ClosePanel();
            if (callback) callback();
        });
    };
    arm(cancelButton.get(), cancelCallBack);
    arm(confirmButton.get(), confirmCallBack);
    // The buy button runs the same action as confirm; the two are never shown together.
    arm(confirmBuyButton.get(), confirmCallBack);
    SetLabel(confirmBuyText, std::to_string(price));
    // A price of 0 or less is a plain confirmation.
    Show(confirmButton, price <= 0);
    // A price of 30 shows the buy button labelled "30" and hides confirm; a price of 0 does the
    // reverse.
    Show(confirmBuyButton, price > 0);
    SetLabel(confirmText, confirmLabel.empty() ? Lang::Tran("btn_confirm") : confirmLabel);
    SetLabel(cancelText, cancelLabel.empty() ? Lang::Tran("btn_cancel") : cancelLabel);
    Show(cancelButton, style != MessageBoxStyle::OneButton);
    // With a picture, the picture block takes the place of title, text and top icon.
    bool withImage = image != nullptr;
    Show(imagContext, withImage);
    Show(titleText, !withImage);
    Show(contextText, !withImage);
    Show(topIcon, !withImage);
    SetIconSaveSize();
}

void MessageBox::SetIconSaveSize() {
    if (!iconImage || !iconImage->sprite()) return;
    Vec2 size = iconImage->sprite()->rect.size();
    // Limits the height to 200 and keeps the proportions: 400 x 300 becomes about 267 x 200, while
    // 800 x 100 stays as it is because width has no limit.
    if (size.y >= 200) size = {size.x * 200 / size.y, 200};
    iconImage->rectTransform().SetSizeDelta(size);
}
