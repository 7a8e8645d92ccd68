#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Node;
}

enum class UIParentType { Default = 0, Main = 1, Always = 2, Pop = 3, Tutorial = 4 };
enum class UIAnimation { None = 0, Default = 1, Popup = 2, Customer = 3 };
enum class UIAniState { inside = 0, outside = 1 };

// Base of every screen. The panel manager shows a panel (Init, then OpenPanel) and closing only
// hides it; a panel's object lives until the restart tears every panel down.
class UIPanelBase : public platform::Component {
    PLATFORM_COMPONENT(UIPanelBase)
public:
    UIParentType type{UIParentType::Main};
    UIAnimation uIAnimation{UIAnimation::None};
    platform::Ref<platform::Node> animBody;
    platform::RectTransform* rectTransform_{nullptr};
    UIAniState uIAniState{UIAniState::inside};

    virtual void OnFirstFrame();
    virtual void OnCreated();
    // Runs at every show by the panel manager: refresh the contents here.
    virtual void Init() {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void OnOpened() {}
    // Releases what one show used; safe to run twice.
    virtual void OnClosePanel() {}
    virtual void ClosePanel();
    // The back key while this is the top panel of the Main list: true when the panel took it,
    // so the panel manager neither closes it nor asks to quit.
    virtual bool OnBackKey() { return false; }

    void OpenPanel();
    void PlayOpenAnimation(bool immediately);
    void PlayCloseAnimation(bool immediately);

    void VisitFields(platform::FieldVisitor& v) override;

    // Where a Default-animated panel comes back to: its local position when it was created.
    platform::Vec3 restPosition() const { return m_restPosition; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Vec3 m_restPosition{};
};
