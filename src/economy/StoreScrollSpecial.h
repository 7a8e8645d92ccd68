#pragma once

#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

class StoreScrollTap;

// The decoration tab's filter row: everything, templates, stickers, tapes, notebook covers,
// account-book covers, and the others.
class StoreScrollSpecial : public platform::Component {
    PLATFORM_COMPONENT(StoreScrollSpecial)
public:
    static inline const std::string K_OTHERS{"others"};

    // --- set in the template, in filter order ------------------------------------------------------
    std::vector<platform::Ref<StoreScrollTap>> taps{};

    // The filter text: empty for everything.
    platform::Signal<std::string> onTapChange;

    void OnTapChange(int index);
    // The filter text of button `index`; any other index means everything.
    static std::string FilterOf(int index);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
};
