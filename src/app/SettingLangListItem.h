/*
 * Declares a list row that reports taps by id and leaves the choice to its owner. The owner calls
 * Init once the row is made, then moves the mark with SetSelected.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

// One language of the settings' language list, in its own name, marked while selected.
class SettingLangListItem : public platform::Component {
    PLATFORM_COMPONENT(SettingLangListItem)
public:
    // --- template --------------------------------------------------------------------------------
    platform::Ref<platform::Button> btnSelect;
    platform::Ref<platform::Node> selectMark;
    platform::Ref<platform::Text> labelLang;

    // --- state -----------------------------------------------------------------------------------
    int _id{-1};
    // Changed through SetSelected, which keeps selectMark in step with it.
    bool _selected{false};
    // Init leaves this empty; the listbox writes the language code here afterwards and compares it
    // on a tap.
    std::string _key;
    // May be empty, in which case a tap has no effect.
    std::function<void(int)> OnClicked;

    // --- operations ------------------------------------------------------------------------------
    void Init(int id, const std::string& name, std::function<void(int)> onClicked, bool selected);
    void SetSelected(bool selected);
    bool Selected() const { return _selected; }
    void Click();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
