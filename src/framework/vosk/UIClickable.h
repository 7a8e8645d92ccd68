#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Graphic;
}

namespace VOSK::UI {

// A click catcher that also tells presses and releases: it takes the graphic on its object, else
// one on a child, else an invisible one it adds, and makes it a target of pointer hits.
class UIClickable : public platform::Component,
                    public platform::PointerClickHandler,
                    public platform::PointerDownHandler,
                    public platform::PointerUpHandler {
public:
    // Templates name it with its namespace, apart from the plain click catcher.
    static constexpr std::string_view ClassName() { return "VOSK::UI::UIClickable"; }
    std::string_view TypeName() const override { return ClassName(); }

    platform::Signal<> OnClicked;
    platform::Signal<> OnTouchDown;
    platform::Signal<> OnTouchUp;

    platform::Graphic* graphic() const { return _graphic.get(); }

    void OnPointerClick(const platform::PointerEventData& data) override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Graphic> _graphic{};
};

}  // namespace VOSK::UI
