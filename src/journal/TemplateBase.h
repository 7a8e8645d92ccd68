#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class ButtonHold;
class NotepadDataBase;
class RotateAndResize;

// The view of one page element: the record it shows, its selection frame with the element's
// buttons, the write-back of its placement into the record and the keyboard nudges. The photo,
// text and sticker views derive from it; the editor takes them from its pools.
class TemplateBase : public platform::Component, public platform::EndDragHandler {
    PLATFORM_COMPONENT(TemplateBase)
public:
    static constexpr std::string_view TAG_BACKGROUND{"NotepadBackground"};
    static constexpr std::string_view TAG_STOP{"NotepadStopUI"};
    // How far a copy sits from its source, right and down.
    static constexpr float COPY_OFFSET{50};

    enum class OpsType { OutRange = 0, InCanvas = 1, StopByUI = 2 };

    OpsType opsType{OpsType::OutRange};
    std::shared_ptr<NotepadDataBase> dataBase{};
    // The frame with its handles and buttons, shown exactly while selected.
    platform::Ref<platform::Node> border{};
    // The inner content: its scale carries mirroring, its rotation the quarter turns.
    platform::Ref<platform::Node> body{};
    platform::Ref<platform::Button> selectButton{};
    platform::Ref<platform::Button> deleteButton{};
    platform::Ref<platform::Button> copyButton{};
    platform::Ref<platform::Button> flipButton{};
    platform::Ref<platform::Button> turnButton{};
    // The frame's turn-and-scale handle and its width handle.
    platform::Ref<ButtonHold> rotateButtonHold{};
    platform::Ref<ButtonHold> horizontalButtonHold{};
    // The gesture component of the same object.
    platform::Ref<RotateAndResize> rotateAndResize{};
    bool canCreate{false};
    bool canDraw{false};
    bool select{false};

    void OnEndDrag(const platform::PointerEventData& data) override;
    void OnDragComplete();
    // Writes the view's placement into its record when selected or when `save` forces it.
    void UpdateTransform(bool save);
    // Only the stacking order, for every shown view before the page is stored.
    void WriteLayer();

    virtual void SetSelect();
    virtual void CancleSelect();
    virtual void ClearSelect();
    void OnSetSelect(TemplateBase* other);
    virtual void SetRectPosition() {}
    virtual void Delete();
    virtual void Copy() {}
    virtual void FlipHorizontally();
    virtual void Rotate90Degrees();
    // A copy sits beside its source with the same size, turn, layer and body placement.
    static void CopyTemplate(NotepadDataBase& copy, const NotepadDataBase& source);
    // Whether the press held now lands on the page (not on a control over or under it).
    bool PointInCanvas();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Shows a record's stored placement: position, turn, body scale and body turn; the size only
    // when both sides are stored.
    void ApplyPlacement(const NotepadDataBase& record);
    void SetSize(float width, float height);

private:
    // The mirror and turn buttons: the change reaches the record at once.
    void MirrorAndKeep();
    void TurnAndKeep();
    void addLister();
    void HoldRotation(bool held);
    void HoldHorizontal(bool held);
    // Typing into a field must not move or delete the selected element.
    static bool TextInputHasFocus();

    platform::SignalToken m_dragToken{};
    platform::SignalToken m_selectToken{};
};
