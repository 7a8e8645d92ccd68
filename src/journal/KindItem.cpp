/*
 * Runs one tab of a picker and, through two static functions, a whole row of them. BuildKinds
 * hands each cell it uses a kind and the callback through Setup, a tap passes that kind to the
 * callback, and MarkKinds shows which cell matches the current kind. The tabs hold no shared
 * selection, so the mark moves only when MarkKinds or SetSelected is called.
 */
#include "journal/KindItem.h"

#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(KindItem);

void KindItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("selected", selected);
    v.Field("txtTittle", txtTittle);
    v.Field("button", button);
    v.Field("kind", kind);
}

void KindItem::Awake() {
    if (button) button->onClick.Connect(this, &KindItem::OnClick);
}

void KindItem::UpdateData(const std::string& kindText) {
    kind = kindText;
    // The kind is stored before this test, so taps and marks work for the fixed tabs too, although
    // their title is left alone.
    if (kind.empty() || kind == COLLECT || kind == RECOMMEND || kind == DRAFT) return;
    if (txtTittle) txtTittle->SetText(Lang::Tran(kind));
}

void KindItem::Setup(const Callback& onKind, const std::string& kindText) {
    callback = onKind;
    UpdateData(kindText);
}

void KindItem::SetSelected(bool on) {
    if (Node* mark = selected.get()) mark->SetActive(on);
}

void KindItem::OnClick() {
    // The callback may rebuild the tabs; it gets its own copy of the kind.
    if (Callback call = callback) call(std::string(kind));
}

void KindItem::BuildKinds(std::vector<Ref<KindItem>>& cells, const std::vector<std::string>& kinds,
                          const Callback& onKind) {
    // Dead references go first, because the code below dereferences cells without checking them.
    std::erase_if(cells, [](const Ref<KindItem>& cell) { return !cell; });
    // The first cell supplies the parent for new ones, so an empty list cannot grow.
    if (cells.empty()) return;
    Node* parent = cells.front()->node()->parent();
    while (cells.size() < kinds.size()) {
        KindItem* copy = ResourcesManager::Instantiate<KindItem>(parent);
        // A failed copy ends the growth; with 3 cells for 5 kinds, only the first 3 kinds are then
        // shown.
        if (!copy) break;
        copy->node()->rectTransform().SetLocalScale({1, 1, 1});
        cells.emplace_back(copy);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->node()->SetName("Kind" + std::to_string(i));
        cells[i]->node()->SetActive(false);
    }
    for (size_t i = 0; i < kinds.size() && i < cells.size(); ++i) {
        cells[i]->Setup(onKind, kinds[i]);
        cells[i]->node()->SetActive(true);
    }
}

void KindItem::MarkKinds(const std::vector<Ref<KindItem>>& cells, const std::string& current) {
    for (const auto& cell : cells) {
        if (cell) cell->SetSelected(cell->kind == current || (cell->kind == RECOMMEND && current.empty()));
    }
}
