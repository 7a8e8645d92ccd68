#include "journal/PhotoOptionItem.h"

#include "journal/PickerChoice.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

void PhotoOptionItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("select", select);
    v.Field("button", button);
}

void PhotoOptionItem::Awake() {
    if (button) button->onClick.Connect(this, &PhotoOptionItem::Select);
}

void PhotoOptionItem::OnEnable() {
    m_token = Event().Connect(this, &PhotoOptionItem::Mark);
}

void PhotoOptionItem::OnDisable() {
    Event().Disconnect(m_token);
    // Panels stay for the next opening: a closed one must not keep the photo's pixels.
    photo = nullptr;
}

void PhotoOptionItem::Init(const std::shared_ptr<PhotoData>& data, int id, const SpritePtr& picture) {
    photo = data;
    m_id = id;
    if (Image* image = icon.get()) image->SetSprite(picture);
    if (Node* mark = select.get()) mark->SetActive(false);
}

void PhotoOptionItem::Mark(int chosen) {
    if (Node* mark = select.get()) mark->SetActive(chosen == m_id);
}

void PhotoOptionItem::Select() {
    // A tap while another choice is being carried out is ignored.
    PickerChoice choice;
    if (choice) Choose();
}

void PhotoOptionItem::Choose() {
    Event().Raise(m_id);
}
