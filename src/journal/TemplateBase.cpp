/*
 * Links the view of a page element with its record. ApplyPlacement carries the stored placement
 * into the view, and UpdateTransform carries it back after a drag, a mirror or a turn. Selection
 * is shared by all views through a broadcast message and NotepadManager::currentSelect: selecting
 * one makes the others deselect themselves. Signals are connected in Awake and the two global ones
 * are disconnected in OnDestroy.
 */
#include "journal/TemplateBase.h"

#include <cmath>

#include "framework/ButtonHold.h"
#include "framework/UIMessage.h"
#include "journal/NotepadDataBase.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadRaycast.h"
#include "journal/RotateAndResize.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateBase);

void TemplateBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("border", border);
    v.Field("body", body);
    v.Field("selectButton", selectButton);
    v.Field("deleteButton", deleteButton);
    v.Field("copyButton", copyButton);
    v.Field("flipButton", flipButton);
    v.Field("turnButton", turnButton);
    v.Field("rotateButtonHold", rotateButtonHold);
    v.Field("horizontalButtonHold", horizontalButtonHold);
}

void TemplateBase::Awake() {
    addLister();
    if (selectButton) selectButton->onClick.Connect(this, &TemplateBase::SetSelect);
    if (deleteButton) deleteButton->onClick.Connect(this, &TemplateBase::Delete);
    if (copyButton) copyButton->onClick.Connect(this, &TemplateBase::Copy);
    if (flipButton) flipButton->onClick.Connect(this, &TemplateBase::MirrorAndKeep);
    if (turnButton) turnButton->onClick.Connect(this, &TemplateBase::TurnAndKeep);
    rotateAndResize = GetComponent<RotateAndResize>();
    // Without the gesture component the two handles have nothing to steer, so they stay
    // unconnected.
    if (!rotateAndResize) return;
    if (ButtonHold* turn = rotateButtonHold.get()) {
        turn->onHoldStart.Connect(this, [this] { HoldRotation(true); });
        turn->onHoldEnd.Connect(this, [this] { HoldRotation(false); });
    }
    if (ButtonHold* widen = horizontalButtonHold.get()) {
        widen->onHoldStart.Connect(this, [this] { HoldHorizontal(true); });
        widen->onHoldEnd.Connect(this, [this] { HoldHorizontal(false); });
    }
}

void TemplateBase::HoldRotation(bool held) {
    if (RotateAndResize* gestures = rotateAndResize.get()) gestures->holdRotation = held;
}

void TemplateBase::HoldHorizontal(bool held) {
    if (RotateAndResize* gestures = rotateAndResize.get()) gestures->holdHorizontal = held;
}

// A mirror or a turn is no gesture, so nothing else would write it back before a save.
void TemplateBase::MirrorAndKeep() {
    FlipHorizontally();
    UpdateTransform(false);
}

void TemplateBase::TurnAndKeep() {
    Rotate90Degrees();
    UpdateTransform(false);
}

void TemplateBase::addLister() {
    m_dragToken = UIMessage::OnDragComplete.Connect(this, &TemplateBase::OnDragComplete);
    m_selectToken = UIMessage::OnSelectTemplateBase.Connect(this, &TemplateBase::OnSetSelect);
}

void TemplateBase::OnDestroy() {
    UIMessage::OnDragComplete.Disconnect(m_dragToken);
    UIMessage::OnSelectTemplateBase.Disconnect(m_selectToken);
}

// True only if the selected UI object is an input field that is being typed in; a field that is
// merely selected does not count.
bool TemplateBase::TextInputHasFocus() {
    Node* focused = EventSystem::current().currentSelectedGameObject();
    InputField* field = focused ? focused->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

// Handles the keyboard while the frame is visible. Delete acts on key release and ends the frame's
// work, since the view is hidden by then. Nudges move the view alone; the record follows at the
// next UpdateTransform.
void TemplateBase::Update() {
    if (!border || !border->activeSelf() || TextInputHasFocus()) return;
    const Input& input = Runtime::Current().input();
    if (input.GetKeyUp(Key::Delete)) {
        Delete();
        return;
    }
    // Scaling by frame time gives one position unit per second at any frame rate: a 0.02 s frame
    // moves 0.02. With opposite keys held, Up wins over Down and Left over Right.
    float step = Time::deltaTime();
    Vec2 move{};
    if (input.GetKey(Key::Up))
        move.y = step;
    else if (input.GetKey(Key::Down))
        move.y = -step;
    if (input.GetKey(Key::Left))
        move.x = -step;
    else if (input.GetKey(Key::Right))
        move.x = step;
    if (move.x == 0 && move.y == 0) return;
    Vec3 at = rectTransform().position();
    rectTransform().SetPosition({at.x + move.x, at.y + move.y, at.z});
}

void TemplateBase::OnEndDrag(const PointerEventData&) {
    // Written first, so the record already holds the new placement when the "move" step is pushed.
    UpdateTransform(false);
    NotepadManager::Instance()->PushStack("move");
}

// The message reaches every connected view; passing false lets the unselected ones return without
// writing.
void TemplateBase::OnDragComplete() {
    UpdateTransform(false);
}

namespace {
// An angle as an Euler angle reads it: in [0, 360).
float WrapDegrees(float degrees) {
    // std::fmod keeps the sign of its input, so negative results need a full turn added: -90 gives
    // 270, while 450 gives 90.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void TemplateBase::UpdateTransform(bool save) {
    if ((!select && !save) || !dataBase) return;
    RectTransform& rect = rectTransform();
    dataBase->position = {rect.anchoredPosition().x, rect.anchoredPosition().y};
    // Adds up the turns of this node and all its parents: 350 under a parent turned by 20 makes
    // 370, stored as 10.
    float worldZ = 0;
    for (const Node* n = node(); n; n = n->parent()) worldZ += n->rectTransform().localEulerAngles().z;
    dataBase->rotation = WrapDegrees(worldZ);
    dataBase->width = rect.sizeDelta().x;
    dataBase->height = rect.sizeDelta().y;
    // The order among siblings is the stacking order, so the index doubles as the layer.
    dataBase->layer = node()->GetSiblingIndex();
    if (Node* inner = body.get()) {
        Vec3 scale = inner->rectTransform().localScale();
        Vec3 euler = inner->rectTransform().localEulerAngles();
        dataBase->localScale = {scale.x, scale.y, scale.z};
        // Stored as Euler angles, however many quarter turns the body took.
        dataBase->localRotation = {WrapDegrees(euler.x), WrapDegrees(euler.y), WrapDegrees(euler.z)};
    }
}

void TemplateBase::WriteLayer() {
    if (dataBase) dataBase->layer = node()->GetSiblingIndex();
}

// Does nothing if already selected, which keeps the message from being raised twice. The message
// makes the previous view drop its frame and clear currentSelect, after which this view takes that
// place; its own handler ignores the message.
void TemplateBase::SetSelect() {
    if (select) return;
    select = true;
    if (Node* frame = border.get()) frame->SetActive(true);
    if (RotateAndResize* gestures = rotateAndResize.get()) gestures->SetSelect(this);
    UIMessage::OnSelectTemplateBase.Raise(this);
    NotepadManager::currentSelect = this;
    NotepadManager::Instance()->SetScroll(false);
}

// Also runs on views that were not selected, because OnSetSelect calls it for all the others. For
// that reason currentSelect is cleared only when it points to this view; otherwise another view's
// selection would be lost.
void TemplateBase::CancleSelect() {
    select = false;
    if (Node* frame = border.get()) frame->SetActive(false);
    if (RotateAndResize* gestures = rotateAndResize.get()) gestures->CancelSelect();
    if (NotepadManager::currentSelect == this) NotepadManager::currentSelect = nullptr;
}

void TemplateBase::ClearSelect() {
    CancleSelect();
}

void TemplateBase::OnSetSelect(TemplateBase* other) {
    if (other != this) CancleSelect();
}

// Hides the view and resets it instead of destroying it, and leaves the record alone. Deselecting
// comes first, so a later UpdateTransform(false) does not write the zeroed position into the
// record.
void TemplateBase::Delete() {
    CancleSelect();
    rectTransform().SetLocalPosition({0, 0, 0});
    rectTransform().SetLocalEulerAngles({0, 0, 0});
    node()->SetActive(false);
}

void TemplateBase::FlipHorizontally() {
    Node* inner = body.get();
    if (!inner) return;
    Vec3 scale = inner->rectTransform().localScale();
    // Negating the sign instead of setting it makes a second flip restore the original, and keeps
    // the size of the scale.
    inner->rectTransform().SetLocalScale({-scale.x, scale.y, scale.z});
}

void TemplateBase::Rotate90Degrees() {
    Node* inner = body.get();
    if (!inner) return;
    Vec3 euler = inner->rectTransform().localEulerAngles();
    // From 0 this goes to -90, which UpdateTransform stores as 270; four turns come back to the
    // start.
    inner->rectTransform().SetLocalEulerAngles({euler.x, euler.y, euler.z - 90.0f});
}

// Copies placement alone; what the element shows is up to the caller. With an offset of 50, a
// source at (100, 200) gives a copy at (150, 150).
void TemplateBase::CopyTemplate(NotepadDataBase& copy, const NotepadDataBase& source) {
    copy.position = {source.position.x + COPY_OFFSET, source.position.y - COPY_OFFSET};
    copy.width = source.width;
    copy.height = source.height;
    copy.rotation = source.rotation;
    copy.layer = source.layer;
    copy.localScale = source.localScale;
    copy.localRotation = source.localRotation;
}

// Refreshes opsType only while HeldPoint finds a point. Otherwise the last classification stands
// and decides the answer.
bool TemplateBase::PointInCanvas() {
    // The classification's numbers are the same in both enumerations.
    if (Vec2 at{}; NotepadRaycast::HeldPoint(at))
        opsType = static_cast<OpsType>(NotepadRaycast::Classify(at));
    return opsType == OpsType::InCanvas;
}

void TemplateBase::ApplyPlacement(const NotepadDataBase& record) {
    RectTransform& rect = rectTransform();
    rect.SetAnchoredPosition({record.position.x, record.position.y});
    rect.SetLocalEulerAngles({0, 0, record.rotation});
    // A record with a zero or negative side keeps the size the view has now.
    if (record.width > 0 && record.height > 0) SetSize(record.width, record.height);
    if (Node* inner = body.get()) {
        inner->rectTransform().SetLocalScale({record.localScale.x, record.localScale.y, record.localScale.z});
        inner->rectTransform().SetLocalEulerAngles(
            {record.localRotation.x, record.localRotation.y, record.localRotation.z});
    }
}

void TemplateBase::SetSize(float width, float height) {
    rectTransform().SetSizeDelta({width, height});
}
