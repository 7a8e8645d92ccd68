/*
 * Turns a press on a filter button into a filter text: the pressed button is marked, the others
 * are unmarked, and the text for its index goes out through onTapChange. Each enabling starts
 * again at button 0, so subscribers also hear from it without a press.
 */
#include "economy/StoreScrollSpecial.h"

#include <array>

#include "economy/StoreScrollTap.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreScrollSpecial);

void StoreScrollSpecial::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("taps", taps);
}

void StoreScrollSpecial::Awake() {
    for (size_t i = 0; i < taps.size(); ++i) {
        // An empty slot is skipped but still counts, so the buttons after it keep the index that
        // matches their filter text.
        if (!taps[i] || !taps[i]->button) continue;
        int index = static_cast<int>(i);
        taps[i]->button->onClick.Connect(this, [this, index] { OnTapChange(index); });
    }
}

void StoreScrollSpecial::OnEnable() {
    OnTapChange(0);
}

std::string StoreScrollSpecial::FilterOf(int index) {
    static const std::array<std::string, 7> kFilters{"",          "template",    "tag",   "tape",
                                                     "noteCover", "chargeCover", K_OTHERS};
    return index >= 0 && index < static_cast<int>(kFilters.size()) ? kFilters[static_cast<size_t>(index)]
                                                                   : std::string{};
}

void StoreScrollSpecial::OnTapChange(int index) {
    for (size_t i = 0; i < taps.size(); ++i)
        if (taps[i]) taps[i]->SetStatus(static_cast<int>(i) == index);
    onTapChange.Raise(FilterOf(index));
}
